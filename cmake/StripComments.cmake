# Run by CPack on its staging tree, before it packs: strip has left the
# compiler's version notes (.comment) in each program, which Debian's own
# packaging removes too.
file(GLOB programs ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*)
foreach(program IN LISTS programs)
    execute_process(COMMAND ${CPACK_WIRRLAUF_OBJCOPY} --remove-section=.comment ${program}
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()

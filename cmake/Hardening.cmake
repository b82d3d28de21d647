# Debian's standard build flags (dpkg-buildflags, with immediate binding) for
# every build that the sanitizers do not instrument: a strong stack protector,
# fortified libc calls, full RELRO with immediate binding, position-independent
# executables, format strings checked. The fortified calls need an optimising
# build, so a Debug build goes without them.
#
# Two builds of the same commit in different folders must give the same
# program, byte for byte: the folders' paths are mapped out of the debug
# information and of __FILE__, so that they cannot reach the build id (the
# last matching map wins, and a build folder may lie inside the sources), and
# -Wdate-time warns of the build's time reaching it.
include(CheckPIESupported)

add_compile_options(-Wformat -Werror=format-security -Wdate-time
                    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)

if(NOT WIRRLAUF_SANITIZE)
    add_compile_options(-fstack-protector-strong
                        "$<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>")
    add_link_options(-Wl,-z,relro -Wl,-z,now)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()

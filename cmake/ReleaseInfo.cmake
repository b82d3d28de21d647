# The release this tree makes, as its changelog names it. The project's
# version, the changelog's newest entry and the AppStream data's newest release
# must agree; a release that raises one and forgets another stops here.
# Sets WIRRLAUF_RELEASE_DATE (YYYY-MM-DD), which the manual pages carry.

set(_changelog ${PROJECT_SOURCE_DIR}/packaging/changelog)
set(_metainfo ${PROJECT_SOURCE_DIR}/packaging/de.wirrlauf.wirrlauf.metainfo.xml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_changelog} ${_metainfo})

file(READ ${_changelog} _text)
if(NOT _text MATCHES "^wirrlauf \\(([^)]+)\\)")
    message(FATAL_ERROR "${_changelog}: no release on its first line")
endif()
set(_version ${CMAKE_MATCH_1})
if(NOT _text MATCHES "\n -- [^\n]*  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "${_changelog}: the first release has no date line")
endif()
set(_day ${CMAKE_MATCH_1})
set(_year ${CMAKE_MATCH_3})
set(_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND _months ${CMAKE_MATCH_2} _month)
math(EXPR _month "${_month} + 1")
string(REGEX REPLACE "^([0-9])$" "0\\1" _month ${_month})
string(REGEX REPLACE "^([0-9])$" "0\\1" _day ${_day})
set(WIRRLAUF_RELEASE_DATE ${_year}-${_month}-${_day})

if(NOT _version STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${_changelog} releases ${_version}, the project is ${PROJECT_VERSION}")
endif()
file(READ ${_metainfo} _text)
if(NOT _text MATCHES "<release version=\"([^\"]+)\" date=\"([^\"]+)\"")
    message(FATAL_ERROR "${_metainfo}: no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION OR NOT CMAKE_MATCH_2 STREQUAL WIRRLAUF_RELEASE_DATE)
    message(FATAL_ERROR "${_metainfo}: newest release ${CMAKE_MATCH_1} of ${CMAKE_MATCH_2}, "
                        "the changelog's ${PROJECT_VERSION} of ${WIRRLAUF_RELEASE_DATE}")
endif()

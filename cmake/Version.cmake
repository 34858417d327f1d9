# The program's version and its release history, read from the changelog
# (packaging/changelog, in Debian's format, newest entry first): the one place
# where a version is written. Sets
#   QUORVEL_VERSION        the newest entry's version, e.g. 1.0
#   QUORVEL_STAND          its date in German, e.g. 16. Dezember 2026
#   QUORVEL_RELEASES_XML   the <release/> lines of AppStream metadata, newest
#                          first

set(quorvel_changelog ${CMAKE_CURRENT_LIST_DIR}/../packaging/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${quorvel_changelog})
file(STRINGS ${quorvel_changelog} quorvel_zeilen REGEX "^(quorvel \\(| -- )")

set(quorvel_monate Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(quorvel_monatsnamen Januar Februar März April Mai Juni Juli August September Oktober November Dezember)
set(quorvel_versionen)
set(QUORVEL_RELEASES_XML)
foreach(zeile IN LISTS quorvel_zeilen)
  if(zeile MATCHES "^quorvel \\(([0-9]+(\\.[0-9]+)*)\\) ")
    list(APPEND quorvel_versionen ${CMAKE_MATCH_1})
    continue()
  endif()
  # The trailer of an entry: " -- Name <address>  Wed, 16 Dec 2026 16:00:00 +0000"
  if(NOT zeile MATCHES ">  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "packaging/changelog: cannot read the date of: ${zeile}")
  endif()
  set(tag ${CMAKE_MATCH_1})
  set(jahr ${CMAKE_MATCH_3})
  list(FIND quorvel_monate ${CMAKE_MATCH_2} monat)
  list(LENGTH quorvel_versionen anzahl)
  list(LENGTH QUORVEL_RELEASES_XML fertig)
  math(EXPR fertig "${fertig} + 1")
  if(monat LESS 0 OR NOT anzahl EQUAL fertig)
    message(FATAL_ERROR "packaging/changelog: an entry without version or date near: ${zeile}")
  endif()
  list(GET quorvel_versionen -1 version)
  math(EXPR monatszahl "${monat} + 1")
  string(REGEX REPLACE "^([0-9])$" "0\\1" monatszahl ${monatszahl})
  string(REGEX REPLACE "^([0-9])$" "0\\1" tag0 ${tag})
  list(APPEND QUORVEL_RELEASES_XML "    <release version=\"${version}\" date=\"${jahr}-${monatszahl}-${tag0}\"/>")
  if(NOT DEFINED QUORVEL_STAND)
    list(GET quorvel_monatsnamen ${monat} monatsname)
    set(QUORVEL_STAND "${tag}. ${monatsname} ${jahr}")
  endif()
endforeach()

list(LENGTH quorvel_versionen anzahl)
list(LENGTH QUORVEL_RELEASES_XML fertig)
if(anzahl EQUAL 0 OR NOT anzahl EQUAL fertig)
  message(FATAL_ERROR "packaging/changelog: every entry needs a version line and a closing line with a date")
endif()
list(GET quorvel_versionen 0 QUORVEL_VERSION)
list(JOIN QUORVEL_RELEASES_XML "\n" QUORVEL_RELEASES_XML)

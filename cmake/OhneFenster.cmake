# The rules of the programs (numbers/, practice/, the workshop's checks) know
# no window. Their targets link Qt Core alone, and this check, run as part of
# building them, refuses every include in their files other than their own
# headers, Qt Core's and the standard library's: a window header cannot slip
# in through the source root that is on their include path.
#
#   cmake -DKERN=<Qt Core's include folder> -DQUELLEN=<files> -DMARKE=<stamp> -P OhneFenster.cmake
foreach(quelle IN LISTS QUELLEN)
  file(STRINGS ${quelle} zeilen REGEX "^[ \t]*#[ \t]*include")
  foreach(zeile IN LISTS zeilen)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"][^>\"]*[>\"]).*$" "\\1" kopf "${zeile}")
    if(kopf MATCHES "^\"(numbers|practice)/[^/\"]+\"$")
      continue()
    elseif(kopf MATCHES "^\"([^\"]+)\"$")
      # A header of the same target.
      set(eigener FALSE)
      foreach(andere IN LISTS QUELLEN)
        string(LENGTH "/${CMAKE_MATCH_1}" laenge)
        string(LENGTH "${andere}" gesamt)
        if(gesamt GREATER_EQUAL laenge)
          math(EXPR anfang "${gesamt} - ${laenge}")
          string(SUBSTRING "${andere}" ${anfang} -1 ende)
          if(ende STREQUAL "/${CMAKE_MATCH_1}")
            set(eigener TRUE)
          endif()
        endif()
      endforeach()
      if(eigener)
        continue()
      endif()
    elseif(kopf MATCHES "^<QtCore/[^>]+>$")
      continue()
    elseif(kopf MATCHES "^<(Q[^/>]*)>$")
      if(EXISTS ${KERN}/${CMAKE_MATCH_1})
        continue()
      endif()
    elseif(kopf MATCHES "^<[a-z_0-9./]+>$")
      continue()
    endif()
    message(FATAL_ERROR "${quelle}: ${kopf} is not allowed here: "
      "the rules include only their own headers, Qt Core and the standard library")
  endforeach()
endforeach()
file(TOUCH ${MARKE})

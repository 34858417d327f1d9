# Runs at install time, when the final prefix is known (cmake --install
# --prefix may change it after configuring). Writes the desktop entries of the
# two programs with their installed paths (the pupils' program also with its
# data folder), then refreshes the desktop's caches when installing for real
# (not into a staging DESTDIR).
#
# Expects QUORVEL_QUELLE (source folder), QUORVEL_BAU (build folder),
# QUORVEL_BINDIR, QUORVEL_DATADIR (relative to the prefix, or absolute),
# QUORVEL_ID and QUORVEL_WERKSTATT_ID.

function(pfad_absolut ergebnis pfad)
  if(IS_ABSOLUTE "${pfad}")
    set(${ergebnis} "${pfad}" PARENT_SCOPE)
  else()
    set(${ergebnis} "${CMAKE_INSTALL_PREFIX}/${pfad}" PARENT_SCOPE)
  endif()
endfunction()

# Values in a desktop entry escape the backslash; an Exec line quotes its
# program when the path holds anything but plain characters.
function(desktop_wert ergebnis wert)
  string(REPLACE "\\" "\\\\" wert "${wert}")
  set(${ergebnis} "${wert}" PARENT_SCOPE)
endfunction()

function(desktop_befehl ergebnis programm)
  if(programm MATCHES "^[A-Za-z0-9/._+-]+$")
    set(${ergebnis} "${programm}" PARENT_SCOPE)
    return()
  endif()
  foreach(zeichen "\\" "\"" "`" "$")
    string(REPLACE "${zeichen}" "\\${zeichen}" programm "${programm}")
  endforeach()
  desktop_wert(programm "\"${programm}\"")
  set(${ergebnis} "${programm}" PARENT_SCOPE)
endfunction()

# Fills in resources/desktop/<id>.desktop.in with the installed program
# (@EXEC@) and, when given, its working folder (@PATH@), and installs it.
function(desktop_eintrag id programm)
  desktop_befehl(EXEC "${bindir}/${programm}")
  if(ARGC GREATER 2)
    desktop_wert(PATH "${ARGV2}")
  endif()
  set(erzeugt "${QUORVEL_BAU}/${id}.desktop")
  configure_file("${QUORVEL_QUELLE}/resources/desktop/${id}.desktop.in" "${erzeugt}" @ONLY)
  file(INSTALL DESTINATION "${datadir}/applications" TYPE FILE FILES "${erzeugt}")
endfunction()

pfad_absolut(bindir "${QUORVEL_BINDIR}")
pfad_absolut(datadir "${QUORVEL_DATADIR}")
desktop_eintrag("${QUORVEL_ID}" quorvel "${datadir}/quorvel")
# The workshop is handed the file to open and needs no working folder.
desktop_eintrag("${QUORVEL_WERKSTATT_ID}" quorvel-werkstatt)

if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
find_program(MIME_AUFFRISCHEN update-mime-database)
find_program(DESKTOP_AUFFRISCHEN update-desktop-database)
find_program(SYMBOLE_AUFFRISCHEN gtk-update-icon-cache)
if(MIME_AUFFRISCHEN)
  execute_process(COMMAND "${MIME_AUFFRISCHEN}" "${datadir}/mime")
endif()
if(DESKTOP_AUFFRISCHEN)
  execute_process(COMMAND "${DESKTOP_AUFFRISCHEN}" -q "${datadir}/applications")
endif()
if(SYMBOLE_AUFFRISCHEN AND EXISTS "${datadir}/icons/hicolor/index.theme")
  execute_process(COMMAND "${SYMBOLE_AUFFRISCHEN}" -q -t -f "${datadir}/icons/hicolor")
endif()

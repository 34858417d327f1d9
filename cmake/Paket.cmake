# The Debian package (tools/paket builds it): both programs with everything
# that `cmake --install` puts in place, for the prefix the build was
# configured with (/usr for a package). Its version is the changelog's.
#
# Run-time dependencies: dpkg-shlibdeps computes them from every program and
# module in the package (Qt's libraries; Qt Multimedia with its PulseAudio
# client, from the sound module). Named by hand is what the programs load
# without linking it:
# - qt6-translations-l10n: Qt's own texts in German (common/Deutsch.cpp),
# - Liberation Sans, the pupils' program's window font: fonts-liberation2 on
#   Debian 12, fonts-liberation (version 2) on Debian 13, where
#   fonts-liberation2 is only a transitional package,
# - DejaVu Sans and DejaVu Sans Mono, which fontconfig gives for the generic
#   families the workshop asks for (the desktop's default font, and a
#   fixed-width one for the editor): fonts-dejavu-core, on Debian 13 with
#   fonts-dejavu-mono, which holds the fixed-width one there. With the
#   Liberation fonts alone, even "sans-serif" comes out as Liberation Mono.
# So one package serves both releases.
# The plugins Qt loads come with packages that are computed: the platform
# plugins (xcb, and offscreen for the workshop's --blatt), the compose input
# plugin and the image formats GIF, ICO and JPEG with libqt6gui6, the SVG
# renderer with libqt6svg6 (linked; neither program needs Qt's SVG plugins,
# which Debian 13 ships apart, in qt6-svg-plugins), the
# print plugin for CUPS with libqt6printsupport6. The sound module's Qt
# Multimedia plays through PulseAudio's client library (computed); a sound
# server is recommended: without one the program is silent, as without
# loudspeakers. tools/paketpruefung watches what the programs load and fails
# on anything outside Depends.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/paket)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGE_CONTACT "Quorvel-Entwickler <mathematik@musterschule.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Zahlen zwischen Zehner-, Zweier- und Fünfersystem umrechnen üben
Quorvel ist ein Übungsprogramm für Schülerinnen und Schüler ab etwa Klasse 5.
Sie wandeln ganze Zahlen zwischen dem Zehnersystem und dem Zweier- oder
Fünfersystem um, in Zufallsserien, mit Aufgaben-Dateien der Lehrkraft oder
mit einer eigenen Zahl, werden gelobt oder bekommen ihre Fehler erklärt und
sehen eine Statistik. Eine Euro-Tabelle und eine Gewichte-Tabelle machen die
Stellenwerte anschaulich.
.
Dazu kommt die Aufgaben-Werkstatt für Lehrkräfte: Sie schreibt und prüft
Aufgaben-Dateien, erzeugt Zufallsaufgaben und druckt Arbeitsblätter.")

set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation (>= 1:2) | fonts-liberation2, \
fonts-dejavu-core, fonts-dejavu-mono | fonts-dejavu-core (<< 2.37-7~)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pipewire-pulse | pulseaudio")

# The maintainer scripts make the folder for the school's task files below
# /usr/local at the first install and take it away with the package while
# it is empty.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/../packaging/postinst
  ${CMAKE_CURRENT_LIST_DIR}/../packaging/postrm)
# Files in the package are stripped and owned by root; the control files get
# the permissions Debian's tools expect.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Installed with DESTDIR into the staging folder and the real prefix, so that
# the desktop entries name the installed paths (cmake/Desktopeintrag.cmake).
set(CPACK_SET_DESTDIR ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})

include(CPack)

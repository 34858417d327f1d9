# quorvel_ohne_fenster(ZIEL): a target of the programs' rules (numbers/,
# practice/, the workshop's rules) links Qt Core alone and includes no window
# header. Checked whenever one of its files changes, before it is compiled
# (cmake/OhneFenster.cmake).
function(quorvel_ohne_fenster ziel)
  get_target_property(kern Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  list(FILTER kern INCLUDE REGEX "QtCore$")
  get_target_property(quellen ${ziel} SOURCES)
  get_target_property(ordner ${ziel} SOURCE_DIR)
  list(TRANSFORM quellen PREPEND ${ordner}/)
  set(marke ${CMAKE_CURRENT_BINARY_DIR}/${ziel}_ohne_fenster.stamp)
  add_custom_command(OUTPUT ${marke}
    COMMAND ${CMAKE_COMMAND} -DKERN=${kern} "-DQUELLEN=${quellen}" -DMARKE=${marke}
            -P ${PROJECT_SOURCE_DIR}/cmake/OhneFenster.cmake
    DEPENDS ${quellen} ${PROJECT_SOURCE_DIR}/cmake/OhneFenster.cmake
    COMMENT "Checking that ${ziel} includes no window header"
    VERBATIM)
  add_custom_target(${ziel}_ohne_fenster DEPENDS ${marke})
  add_dependencies(${ziel} ${ziel}_ohne_fenster)
endfunction()

# The three layers (rules, platform, windows) each export an include root that holds their
# own folder alone: a link build/raizes/<target>/<folder> to the source folder. Whoever links
# a layer finds its headers as "regras/jogo.h" or "plataforma/controles/figura.h", and a
# layer cannot even find the headers of a layer above it. tests/camadas.cmake checks the same
# rule on the sources themselves.
get_filename_component(TWINFOLD_TOPO ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
function(twinfold_raiz alvo pasta)
  set(raiz ${CMAKE_BINARY_DIR}/raizes/${alvo})
  get_filename_component(pai ${raiz}/${pasta} DIRECTORY)
  file(MAKE_DIRECTORY ${pai})
  if(NOT EXISTS ${raiz}/${pasta})
    file(CREATE_LINK ${TWINFOLD_TOPO}/${pasta} ${raiz}/${pasta} SYMBOLIC)
  endif()
  target_include_directories(${alvo} PUBLIC ${raiz})
endfunction()

# The target zbrx_check_standalone (ZBRX_CHECK_STANDALONE) compiles every project header on its
# own, without the precompiled headers, and every library source outside its unity batch, syntax
# only, each with its library's own flags and warnings. A batched build, and the precompiled Qt
# headers every build uses, hide a header that leans on an include it never made, and a batch
# hides a file-local name that only a neighbour in it uses; this target fails on both. A source
# keeps its library's precompiled header, as in every real build of it: that halves the check.

# Called for every target by zbrx_target_defaults: the project libraries are remembered here.
function(zbrx_remember_library target)
  get_target_property(type ${target} TYPE)
  get_target_property(folder ${target} SOURCE_DIR)
  if(type STREQUAL "${ZBRX_LIBRARY_TYPE}_LIBRARY" AND NOT target MATCHES "_pch$"
     AND folder MATCHES "^${PROJECT_SOURCE_DIR}/src(/|$)")
    set_property(GLOBAL APPEND PROPERTY ZBRX_PROJECT_LIBRARIES ${target})
  endif()
endfunction()

# The library whose folder holds the path most closely, for a header no target lists.
function(zbrx_standalone_owner path libraries out)
  set(best "")
  set(bestLength 0)
  foreach(library IN LISTS libraries)
    get_target_property(folder ${library} SOURCE_DIR)
    string(LENGTH "${folder}" length)
    string(FIND "${path}" "${folder}/" at)
    if(at EQUAL 0 AND length GREATER bestLength)
      set(best ${library})
      set(bestLength ${length})
    endif()
  endforeach()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

function(zbrx_add_standalone_check)
  if(NOT ZBRX_CHECK_STANDALONE)
    return()
  endif()
  get_property(libraries GLOBAL PROPERTY ZBRX_PROJECT_LIBRARIES)
  set(unitFolder ${PROJECT_BINARY_DIR}/standalone)
  set(covered "")
  foreach(library IN LISTS libraries)
    get_target_property(sources ${library} SOURCES)
    get_target_property(folder ${library} SOURCE_DIR)
    foreach(source IN LISTS sources)
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${folder})
      if(path MATCHES "^${PROJECT_SOURCE_DIR}/src/.*\\.(cpp|h)$")
        list(APPEND paths_${library} ${path})
        list(APPEND covered ${path})
      endif()
    endforeach()
  endforeach()
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h)
  foreach(header IN LISTS headers)
    if(NOT header IN_LIST covered)
      zbrx_standalone_owner(${header} "${libraries}" owner)
      if(owner)
        list(APPEND paths_${owner} ${header})
      endif()
    endif()
  endforeach()

  add_custom_target(zbrx_check_standalone)
  foreach(library IN LISTS libraries)
    set(units "")
    foreach(path IN LISTS paths_${library})
      if(path MATCHES "\\.cpp$")
        list(APPEND units ${path})
        continue()
      endif()
      # A source of its own that includes only the header, as its first include.
      file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/src ${path})
      string(MAKE_C_IDENTIFIER "${relative}" name)
      set(unit ${unitFolder}/${name}.cpp)
      file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${relative}\"\n")
      set_source_files_properties(${unit} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      list(APPEND units ${unit})
    endforeach()
    if(NOT units)
      continue()
    endif()
    set(check ${library}_standalone)
    add_library(${check} OBJECT EXCLUDE_FROM_ALL ${units})
    # The library's own flags with its links' usage requirements, read from the library rather
    # than linked: a link would make the check wait for every library below it to be built.
    target_include_directories(${check} PRIVATE
        $<TARGET_PROPERTY:${library},INCLUDE_DIRECTORIES>)
    # Qt's headers stay system headers, as in the library's own compile, so that their warnings
    # are not ours.
    foreach(module IN ITEMS Core Core5Compat DBus Gui Network PrintSupport Sql Svg Widgets)
      target_include_directories(${check} SYSTEM PRIVATE
          $<TARGET_PROPERTY:Qt6::${module},INTERFACE_INCLUDE_DIRECTORIES>)
    endforeach()
    target_compile_definitions(${check} PRIVATE
        $<TARGET_PROPERTY:${library},COMPILE_DEFINITIONS>)
    target_compile_options(${check} PRIVATE $<TARGET_PROPERTY:${library},COMPILE_OPTIONS>
        -fsyntax-only)
    # A syntax-only compile writes no object, so the launcher leaves one behind for the build to
    # count the file as checked; the compiler cache does not keep such compiles anyway.
    set_target_properties(${check} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
        UNITY_BUILD OFF
        CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/syntaxcheck-launcher.sh)
    get_target_property(pch ${library} PRECOMPILE_HEADERS_REUSE_FROM)
    if(pch)
      target_precompile_headers(${check} REUSE_FROM ${pch})
    endif()
    # A source that includes its own moc output gets it from a moc step of the check's own, one
    # that waits for no library: the library's would wait for every library below it to build.
    set(mocIncluded OFF)
    foreach(unit IN LISTS units)
      file(STRINGS ${unit} mocIncludes REGEX "#include \"(moc_[^\"]*|[^\"]*\\.moc)\"")
      if(mocIncludes)
        set(mocIncluded ON)
      endif()
    endforeach()
    if(mocIncluded)
      set_target_properties(${check} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    endif()
    # The headers the build generates.
    add_dependencies(${check} zbrx_generated_headers)
    add_dependencies(zbrx_check_standalone ${check})
  endforeach()
endfunction()

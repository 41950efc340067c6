# qb_resources(<name> <type> <resource name> <file> [<type> <resource name> <file>]...)
#
# An object library that holds the files as plain bytes. A program or library that links it directly
# finds them through platform/system/Resources.h. <type> is an enumerator of qb::ResourceType.
function(qb_resources name)
    set(index 0)
    while(ARGN)
        list(POP_FRONT ARGN type resource file)
        cmake_path(ABSOLUTE_PATH file)
        list(APPEND files "${file}")
        set(symbol "${name}_${index}")
        string(APPEND blobs "QB_EMBED(${symbol}, \"${file}\");\n")
        string(APPEND rows "    {qb::ResourceType::${type}, \"${resource}\", {${symbol}_begin, ${symbol}_end}},\n")
        math(EXPR index "${index} + 1")
    endwhile()

    set(source "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Resources.cpp.in" "${source}" @ONLY)
    set_source_files_properties("${source}" PROPERTIES OBJECT_DEPENDS "${files}")
    add_library(${name} OBJECT "${source}")
    target_link_libraries(${name} PUBLIC qb_system)
    # A compiler cache would not notice that an embedded file has changed.
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
endfunction()

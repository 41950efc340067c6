# The kinds of target in this tree.

set(QB_BIN_DIR "${PROJECT_BINARY_DIR}/bin")

# qb_library(<name> <source>...): one folder's code. Headers are included by their path from the root.
function(qb_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
endfunction()

# qb_deliverable(<name>): puts a program or library into bin/, a folder that can be copied anywhere.
function(qb_deliverable name)
    set_target_properties(${name} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY "${QB_BIN_DIR}"
        LIBRARY_OUTPUT_DIRECTORY "${QB_BIN_DIR}"
        BUILD_WITH_INSTALL_RPATH ON)
endfunction()

# cmake -DGRAPH=FILE -DREADME=FILE [-DUPDATE=ON] -P ReadmeLinkGraph.cmake
# Compares the README's link graph, the code block between the line "<!-- link graph -->" and
# the line "<!-- end of link graph -->", with the graph the build wrote (LinkGraph.cmake); fails
# with both when they differ. With UPDATE, writes the build's graph into the README instead.
file(READ ${GRAPH} graph)
file(READ ${README} readme)

set(start_marker "<!-- link graph -->")
set(end_marker "<!-- end of link graph -->")
string(FIND "${readme}" "${start_marker}" start)
string(FIND "${readme}" "${end_marker}" end)
if(start EQUAL -1 OR end LESS start)
  message(FATAL_ERROR "${README} has no block between ${start_marker} and ${end_marker}")
endif()

# The block is indented like its start marker, and fenced as code.
string(SUBSTRING "${readme}" 0 ${start} before_start)
string(REGEX MATCH "[ ]*$" indent "${before_start}")
string(LENGTH "${start_marker}" marker_length)
math(EXPR block_start "${start} + ${marker_length}")
string(LENGTH "${indent}" indent_length)
math(EXPR block_end "${end} - ${indent_length}")
math(EXPR block_length "${block_end} - ${block_start}")
string(SUBSTRING "${readme}" ${block_start} ${block_length} block)

string(REGEX REPLACE "\n$" "" lines "${graph}")
string(REPLACE "\n" "\n${indent}" lines "${lines}")
set(expected "\n${indent}```\n${indent}${lines}\n${indent}```\n")

if(block STREQUAL expected)
  return()
endif()
if(UPDATE)
  string(SUBSTRING "${readme}" 0 ${block_start} head)
  string(SUBSTRING "${readme}" ${block_end} -1 tail)
  file(WRITE ${README} "${head}${expected}${tail}")
  message(STATUS "Wrote the link graph into ${README}")
else()
  message(FATAL_ERROR "The link graph of ${README} is not the one of the build's link lines.\n"
                      "README:${block}\nBuild:${expected}\n"
                      "`cmake --build BUILD_DIR --target readme_link_graph` writes it there.")
endif()

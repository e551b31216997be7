# Names the classes that Doxygen left out of the reference for want of a comment. Run with -DLOG=<warnings.log>.

file(STRINGS ${LOG} undocumented REGEX "warning: Compound .* is not documented")
list(TRANSFORM undocumented REPLACE ".*warning: Compound ([^ ]+) is not documented.*" "\\1")
list(SORT undocumented)
list(REMOVE_DUPLICATES undocumented)
list(LENGTH undocumented count)
if(count EQUAL 0)
    message(STATUS "Every class has a comment.")
    return()
endif()
list(JOIN undocumented "\n  " names)
message(STATUS "Without a comment, so missing from the reference (${count}):\n  ${names}")

# Adds every .cpp file below a folder to a target, so that a new file needs no edit here.
function(ravlo_add_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    target_sources(${target} PRIVATE ${sources})
endfunction()

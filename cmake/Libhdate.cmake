# libhdate is an independent Hebrew calendar. The calendar tests cross-check ours against it and
# the benchmark measures both in one run; nothing that ships links it.
find_path(HDATE_INCLUDE_DIR hdate.h)
find_library(HDATE_LIBRARY hdate)
if(HDATE_INCLUDE_DIR AND HDATE_LIBRARY)
    add_library(libhdate INTERFACE IMPORTED)
    target_include_directories(libhdate INTERFACE ${HDATE_INCLUDE_DIR})
    target_link_libraries(libhdate INTERFACE ${HDATE_LIBRARY})
    target_compile_definitions(libhdate INTERFACE DARVONA_HAVE_LIBHDATE)
endif()

# libical is the iCalendar library calendar programs build on. The calendar-file tests parse
# every file we write back with it; nothing that ships links it.
find_path(ICAL_INCLUDE_DIR libical/ical.h)
find_library(ICAL_LIBRARY ical)
if(ICAL_INCLUDE_DIR AND ICAL_LIBRARY)
    add_library(libical INTERFACE IMPORTED)
    target_include_directories(libical INTERFACE ${ICAL_INCLUDE_DIR})
    target_link_libraries(libical INTERFACE ${ICAL_LIBRARY})
endif()

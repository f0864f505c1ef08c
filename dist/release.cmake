# The release is the newest entry of dist/changelog. Its version must be the game's, set once
# in project(); its date becomes the release date of the AppStream metadata
# (QUORVANE_RELEASE_DATE, YYYY-MM-DD as written in the entry) and the time stamp of everything
# packed (QUORVANE_SOURCE_DATE_EPOCH, the entry's time in seconds since 1970, as Debian's
# dpkg-parsechangelog gives it for SOURCE_DATE_EPOCH). Worked out here, without dpkg, so that a
# build on any system installs the same metadata.
file(STRINGS ${PROJECT_SOURCE_DIR}/dist/changelog changelog_lines)
set(release_version)
set(release_date)
foreach(line IN LISTS changelog_lines)
    if(NOT release_version AND line MATCHES "^quorvane \\(([^)]+)\\)")
        set(release_version ${CMAKE_MATCH_1})
    elseif(release_version AND line MATCHES "^ -- .*>  (.*)$")
        set(release_date ${CMAKE_MATCH_1})
        break()
    endif()
endforeach()
if(NOT release_version STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "dist/changelog: the newest entry is for '${release_version}', the game "
                        "is ${PROJECT_VERSION}: add an entry for ${PROJECT_VERSION}")
endif()

# The entry's date as Debian writes it: "Sun, 13 Dec 2026 06:00:00 +0000".
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
if(NOT release_date MATCHES
   "^[A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([+-])([0-9][0-9])([0-9][0-9])$")
    message(FATAL_ERROR "dist/changelog: cannot read the date of the newest entry: '${release_date}'")
endif()
set(day ${CMAKE_MATCH_1})
list(FIND months ${CMAKE_MATCH_2} month)
if(month LESS 0)
    message(FATAL_ERROR "dist/changelog: no such month in '${release_date}'")
endif()
math(EXPR month "${month} + 1")
set(year ${CMAKE_MATCH_3})
math(EXPR seconds "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
math(EXPR offset "${CMAKE_MATCH_7}(${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60)")

# Days from 1970-01-01 to the date, counting from March so that the leap day ends the year.
set(y ${year})
set(m ${month})
if(m LESS_EQUAL 2)
    math(EXPR y "${y} - 1")
    math(EXPR m "${m} + 9")
else()
    math(EXPR m "${m} - 3")
endif()
math(EXPR era "${y} / 400")
math(EXPR year_of_era "${y} - ${era} * 400")
math(EXPR day_of_year "(153 * ${m} + 2) / 5 + ${day} - 1")
math(EXPR day_of_era
     "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
math(EXPR QUORVANE_SOURCE_DATE_EPOCH "${days} * 86400 + ${seconds} - ${offset}")

string(LENGTH ${day} day_digits)
if(day_digits EQUAL 1)
    set(day 0${day})
endif()
if(month LESS 10)
    set(month 0${month})
endif()
set(QUORVANE_RELEASE_DATE ${year}-${month}-${day})

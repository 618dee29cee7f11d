# SPDX-License-Identifier: GPL-3.0-or-later
# Installing Quindara as a freedesktop program and packing it as a Debian package: the program's
# identity (application id, version, icon) for app/main.cpp, the icons rendered from the one SVG,
# the install() rules and the CPack settings of the .deb. Included from the top-level
# CMakeLists.txt after the quindara target.

include(GNUInstallDirs)

set(QUINDARA_APP_ID "org.quindara.Quindara")
set(QUINDARA_PACKAGE "quindara")
set(QUINDARA_ICON_SIZES 16 24 32 48 64 128 256)
set(pkg_src "${CMAKE_CURRENT_LIST_DIR}")
set(pkg_out "${CMAKE_CURRENT_BINARY_DIR}/packaging")
file(MAKE_DIRECTORY "${pkg_out}")

# The version lives in project(); the newest entry of the changelog must name the same one, and
# its date becomes the release date of the AppStream metadata.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${pkg_src}/changelog")
file(STRINGS "${pkg_src}/changelog" changelog_lines)
list(GET changelog_lines 0 changelog_head)
if(NOT changelog_head MATCHES "^${QUINDARA_PACKAGE} \\(([^)]+)\\) ")
  message(FATAL_ERROR "packaging/changelog does not start with a '${QUINDARA_PACKAGE} (VERSION)' line")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog names version ${CMAKE_MATCH_1}, project() says "
                      "${PROJECT_VERSION}: add a changelog entry for ${PROJECT_VERSION}")
endif()
foreach(line IN LISTS changelog_lines)
  if(line MATCHES "^ -- .+>  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(day "${CMAKE_MATCH_1}")
    set(year "${CMAKE_MATCH_3}")
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months "${CMAKE_MATCH_2}" month)
    math(EXPR month "${month} + 1")
    if(month EQUAL 0)
      message(FATAL_ERROR "packaging/changelog: unknown month in '${line}'")
    endif()
    string(LENGTH "${day}" day_len)
    if(day_len EQUAL 1)
      set(day "0${day}")
    endif()
    if(month LESS 10)
      set(month "0${month}")
    endif()
    set(QUINDARA_RELEASE_DATE "${year}-${month}-${day}")
    break()
  endif()
endforeach()
if(NOT QUINDARA_RELEASE_DATE)
  message(FATAL_ERROR "packaging/changelog: no trailer line with a date in its first entry")
endif()

target_compile_definitions(quindara PRIVATE QUINDARA_VERSION="${PROJECT_VERSION}"
                                            QUINDARA_APP_ID="${QUINDARA_APP_ID}")

# The PNG icons are rendered from the SVG at build time by librsvg, the same library that draws
# the SVG in the desktop's menus, so that the two never disagree; no PNG is kept in the
# repository. The same PNGs are the window's icon, as a Qt resource of the program.
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert is missing: install Debian's librsvg2-bin "
                      "(scripts/setup.sh does)")
endif()
find_program(GZIP_PROGRAM gzip REQUIRED)

set(icon_svg "${pkg_src}/quindara.svg")
set(icon_pngs)
foreach(size IN LISTS QUINDARA_ICON_SIZES)
  set(png "${pkg_out}/icons/${size}x${size}/${QUINDARA_APP_ID}.png")
  add_custom_command(
    OUTPUT "${png}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${pkg_out}/icons/${size}x${size}"
    COMMAND "${RSVG_CONVERT}" --width=${size} --height=${size} --output "${png}" "${icon_svg}"
    DEPENDS "${icon_svg}"
    COMMENT "Rendering the ${size}x${size} icon"
    VERBATIM)
  set_source_files_properties("${png}" PROPERTIES QT_RESOURCE_ALIAS "icon-${size}.png")
  list(APPEND icon_pngs "${png}")
  install(FILES "${png}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
qt_add_resources(quindara icon PREFIX "/icons" FILES ${icon_pngs})

# Texts with the version or the application id written in; the manual page and the changelog
# are compressed as Debian wants them (gzip -9n: the best compression, no time stamp).
configure_file("${pkg_src}/${QUINDARA_APP_ID}.metainfo.xml.in"
               "${pkg_out}/${QUINDARA_APP_ID}.metainfo.xml" @ONLY)
configure_file("${pkg_src}/quindara.1" "${pkg_out}/quindara.1" @ONLY)
foreach(pair "quindara.1|${pkg_out}/quindara.1" "changelog|${pkg_src}/changelog")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 input)
  add_custom_command(
    OUTPUT "${pkg_out}/${name}.gz"
    COMMAND "${GZIP_PROGRAM}" -9nc "${input}" > "${pkg_out}/${name}.gz"
    DEPENDS "${input}"
    VERBATIM)
  list(APPEND compressed "${pkg_out}/${name}.gz")
endforeach()
add_custom_target(quindara_packaging_files ALL DEPENDS ${compressed})

set(doc_dir "${CMAKE_INSTALL_DATADIR}/doc/${QUINDARA_PACKAGE}")
install(TARGETS quindara RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# A stripped install (the package's) also drops the compiler's .comment section, as Debian's
# dh_strip does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quindara\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")
install(FILES "${pkg_src}/${QUINDARA_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${pkg_out}/${QUINDARA_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${icon_svg}" RENAME "${QUINDARA_APP_ID}.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES "${pkg_out}/quindara.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${pkg_src}/copyright" "${pkg_out}/changelog.gz" DESTINATION "${doc_dir}")
# The teachers' guide, in Italian (guida) and in English (guide), each also as an HTML page
# built from it by Debian's python3-markdown; in the build folder the pages have their pictures
# (one set, docs/guida/) beside them, as installed.
find_program(MARKDOWN_PY markdown_py)
if(NOT MARKDOWN_PY)
  message(FATAL_ERROR "markdown_py is missing: install Debian's python3-markdown "
                      "(scripts/setup.sh does)")
endif()
set(guide_out "${CMAKE_CURRENT_BINARY_DIR}/docs")
file(GLOB guide_pictures CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/docs/guida/*.png")
set(guide_pages "")
foreach(guide IN ITEMS "guida:it" "guide:en")
  string(REPLACE ":" ";" guide "${guide}")
  list(GET guide 0 name)
  list(GET guide 1 lang)
  set(guide_md "${PROJECT_SOURCE_DIR}/docs/${name}.md")
  add_custom_command(
    OUTPUT "${guide_out}/${name}.html"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${guide_out}"
    COMMAND "${MARKDOWN_PY}" -x tables -o html -f "${guide_out}/${name}.body.html" "${guide_md}"
    COMMAND "${CMAKE_COMMAND}" -DBODY=${guide_out}/${name}.body.html
            -DTEMPLATE=${PROJECT_SOURCE_DIR}/docs/guida.html.in -DOUTPUT=${guide_out}/${name}.html
            -DSOURCE=${name}.md -DLANG=${lang} -P "${PROJECT_SOURCE_DIR}/cmake/guide_html.cmake"
    DEPENDS "${guide_md}" "${PROJECT_SOURCE_DIR}/docs/guida.html.in"
            "${PROJECT_SOURCE_DIR}/cmake/guide_html.cmake"
    COMMENT "Building the teachers' guide ${name}.md as HTML"
    VERBATIM)
  list(APPEND guide_pages "${guide_out}/${name}.html")
  install(FILES "${guide_md}" "${guide_out}/${name}.html" DESTINATION "${doc_dir}")
endforeach()
add_custom_command(
  OUTPUT "${guide_out}/guida.pictures"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${guide_out}/guida"
  COMMAND "${CMAKE_COMMAND}" -E copy ${guide_pictures} "${guide_out}/guida"
  COMMAND "${CMAKE_COMMAND}" -E touch "${guide_out}/guida.pictures"
  DEPENDS ${guide_pictures}
  COMMENT "Copying the teachers' guide's pictures"
  VERBATIM)
add_custom_target(quindara_guide ALL DEPENDS ${guide_pages} "${guide_out}/guida.pictures")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/docs/guida" DESTINATION "${doc_dir}"
        FILES_MATCHING PATTERN "*.png")

# The browser page, one self-contained file a teacher can copy and open anywhere: the package
# has it (scripts/package builds it and names it here); a build without it installs none.
set(QUINDARA_PAGE_FILE "" CACHE FILEPATH "The browser page to install as share/quindara/quindara.html")
if(QUINDARA_PAGE_FILE)
  install(FILES "${QUINDARA_PAGE_FILE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/${QUINDARA_PACKAGE}")
  install(FILES "${pkg_src}/quindara.lintian-overrides" RENAME "${QUINDARA_PACKAGE}"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides")
endif()

# The Debian package (scripts/package runs cpack).
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "${QUINDARA_PACKAGE}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Quindara developers <sviluppo@quindara.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching simulator of a hot-air engine with a membrane")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://forum.quindara.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries come from dpkg-shlibdeps; the X11 window also needs Qt's platform plugins, which
# libqt6gui6 only recommends, and Qt's own Italian translations for its dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
# CPack puts the summary above this as the description's first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quindara shows, in one window with Italian texts, how a small hot-air engine
of the displacer type (a Stirling-cycle engine) works whose power piston is a
rubber membrane. The mechanism is animated frame by frame, and in step with
it the pressure of the air is plotted against its volume over the isotherms,
so that each phase of the cycle (compression, heating, expansion, cooling)
traces its part of the loop.
.
The class chooses the hot-wall temperature, the membrane chamber volume and
the linkage, starts and stops the engine, clears the diagram and moves the
line of atmospheric pressure; a square worth 10 J on the diagram is the unit
for reading the energy of one revolution off the area of the loop.")
include(CPack)

# The installed game finds its resources in ../share/kalvora from its own place, so the prefix may
# be moved.
install(TARGETS kalvora DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/resources/ DESTINATION share/kalvora)
install(FILES packaging/kalvora.desktop DESTINATION share/applications)
install(FILES resources/art/icons/app_icon.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME kalvora.svg)

foreach(package fonts-comfortaa fonts-tlwg-loma-otf fonts-droid-fallback)
  install(FILES /usr/share/doc/${package}/copyright
          DESTINATION share/doc/kalvora/licences RENAME ${package}.txt)
endforeach()

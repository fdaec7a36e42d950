# Headers, library and a CMake package for applications.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/zentnetsdk DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
if(TARGET ZentNetSDK)
  install(TARGETS ZentNetSDK EXPORT ZentNetSDKTargets
          RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
          INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  install(EXPORT ZentNetSDKTargets NAMESPACE ZentNetSDK::
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ZentNetSDK)
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ZentNetSDKConfig.cmake.in
          ${CMAKE_BINARY_DIR}/ZentNetSDKConfig.cmake
          INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ZentNetSDK)
  write_basic_package_version_file(${CMAKE_BINARY_DIR}/ZentNetSDKConfigVersion.cmake
          COMPATIBILITY SameMajorVersion)
  install(FILES ${CMAKE_BINARY_DIR}/ZentNetSDKConfig.cmake ${CMAKE_BINARY_DIR}/ZentNetSDKConfigVersion.cmake
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ZentNetSDK)
  if(NOT WIN32)
    # For builds outside CMake: pkg-config --cflags --libs zentnetsdk. The prefix is found from
    # the file's own folder, so an install moved elsewhere still works.
    file(RELATIVE_PATH ZENT_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
    string(REGEX REPLACE "/$" "" ZENT_PC_TO_PREFIX "${ZENT_PC_TO_PREFIX}")
    configure_file(${PROJECT_SOURCE_DIR}/cmake/zentnetsdk.pc.in ${CMAKE_BINARY_DIR}/zentnetsdk.pc @ONLY)
    install(FILES ${CMAKE_BINARY_DIR}/zentnetsdk.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
  endif()
endif()

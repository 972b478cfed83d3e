# The Windows cross build of the whole program: the MinGW-w64 toolchain, with the static Qt
# that scripts/windows-qt.sh builds searched as well. Its prefix comes in VELMORA_QT_PREFIX
# (a cache value or the environment); its tools (moc, uic, rcc) are the build machine's Qt.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
if(NOT VELMORA_QT_PREFIX AND DEFINED ENV{VELMORA_QT_PREFIX})
  set(VELMORA_QT_PREFIX $ENV{VELMORA_QT_PREFIX})
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELMORA_QT_PREFIX)
list(APPEND CMAKE_FIND_ROOT_PATH ${VELMORA_QT_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${VELMORA_QT_PREFIX})
set(QT_HOST_PATH /usr)
file(GLOB VELMORA_QT_HOST_CMAKE_DIR /usr/lib/*/cmake/Qt6HostInfo)
if(VELMORA_QT_HOST_CMAKE_DIR)
  list(GET VELMORA_QT_HOST_CMAKE_DIR 0 VELMORA_QT_HOST_CMAKE_DIR)
  get_filename_component(QT_HOST_PATH_CMAKE_DIR ${VELMORA_QT_HOST_CMAKE_DIR} DIRECTORY)
endif()

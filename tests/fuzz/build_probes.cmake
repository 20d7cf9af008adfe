# Configures and builds the probes (clang, sanitizers, libFuzzer) in BUILD from SOURCE; run by
# the probes.build test so that a fresh clone needs no step of its own.
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -G Ninja -DCMAKE_BUILD_TYPE=Debug
          -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_C_COMPILER=${CC} -DFC_SANITIZE=ON -DFC_PROBES=ON
          -DFC_BUILD_TESTS=OFF -DFC_BUILD_BENCH=OFF
  RESULT_VARIABLE configured)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "probes: configuring ${BUILD} failed")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} --build ${BUILD} -j8 --target fc_fuzz_script fc_fuzz_command_line fc_fuzz_settings fc_soak
          fish-carousel
  RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "probes: building in ${BUILD} failed")
endif()

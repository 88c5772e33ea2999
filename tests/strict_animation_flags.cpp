/*
 * Installs its handler during static initialization, before main, so undeclared animation names
 * become test failures without any test having to call something.
 */
#include "strict_animation_flags.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/game_object.hpp"

namespace tt::testing {
namespace {

const bool installed = [] {
  Animator::unknownNameHandler() = [](const Animator& a, std::string_view name, bool isFloat) {
    ADD_FAILURE() << "animation " << (isFloat ? "float" : "flag") << " \"" << std::string(name)
                  << "\" is not declared on " << a.gameObject().path();
  };
  return true;
}();

}  // namespace
}  // namespace tt::testing

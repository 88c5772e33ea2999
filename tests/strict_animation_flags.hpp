#pragma once
// Every test fails on an animation flag set outside its animator's declared parameters: the game ignores
// such a name, which would hide a misspelt flag. A test about that very rule lets them through.
#include "platform/anim/animator.hpp"

namespace tt::testing {

class AllowUnknownAnimationFlags {
 public:
  AllowUnknownAnimationFlags() : saved_(Animator::unknownNameHandler()) { Animator::unknownNameHandler() = nullptr; }
  ~AllowUnknownAnimationFlags() { Animator::unknownNameHandler() = saved_; }
  AllowUnknownAnimationFlags(const AllowUnknownAnimationFlags&) = delete;
  AllowUnknownAnimationFlags& operator=(const AllowUnknownAnimationFlags&) = delete;

 private:
  Animator::UnknownNameHandler saved_;
};

}  // namespace tt::testing

#pragma once

#include <GL/glew.h>

#include <array>
#include <cstdint>
#include <vector>

// A colour and depth framebuffer of any size, bound for drawing and reading while it lives, so a
// test can draw a frame as large as a screen and read its pixels back.
class OffscreenFrame {
 public:
  OffscreenFrame(int32_t width, int32_t height) : width_(width), height_(height) {
    if (!GLEW_VERSION_3_0 && !GLEW_ARB_framebuffer_object) {
      return;
    }
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(2, renderbuffers_.data());
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              renderbuffers_[0]);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                              renderbuffers_[1]);
    ready_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  OffscreenFrame(const OffscreenFrame&) = delete;
  OffscreenFrame& operator=(const OffscreenFrame&) = delete;
  ~OffscreenFrame() {
    if (framebuffer_ != 0) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glDeleteRenderbuffers(2, renderbuffers_.data());
      glDeleteFramebuffers(1, &framebuffer_);
    }
  }

  // False when the driver offers no framebuffer objects of this kind.
  bool ready() const { return ready_; }

  // The colour at x, y counted from the top left, 0 to 255 a channel.
  std::array<int, 3> pixel(int32_t x, int32_t y) const {
    std::array<uint8_t, 4> rgba{};
    glReadPixels(x, height_ - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return {rgba[0], rgba[1], rgba[2]};
  }

 private:
  int32_t width_;
  int32_t height_;
  GLuint framebuffer_ = 0;
  std::array<GLuint, 2> renderbuffers_{};
  bool ready_ = false;
};

#pragma once

#include <optional>
#include <string>

#include "mechanisms/Gadget.h"

class StringMultiLine;

// A sign that shows a localized multi-line text on a scrolling roll.
class GadgetScroller : public Gadget {
 public:
  GadgetType getType() const override { return GadgetType::Scroller; }
  void update(int32_t, const Matrix4&) override {}

  // LIBSTRING: the name of the string library text the sign shows.
  const std::optional<std::string>& textName() const { return textName_; }
  // The text shown (borrowed), null when none.
  const StringMultiLine* text() const { return text_; }
  void setText(const StringMultiLine* text) { text_ = text; }
  // The number of lines of the text, 0 without one.
  int32_t lineCount() const;

 protected:
  KeywordResult readOwnKeyword(const std::string& keyword, TokenReader& reader) override;
  void logUnknownKeyword(const std::string& keyword) const override;
  bool appliesScale() const override { return false; }

 private:
  std::optional<std::string> textName_;
  const StringMultiLine* text_ = nullptr;
};

#pragma once

#include "mechanisms/GadgetPipe.h"

// A pressure gauge: a pipe end that shows whether steam reaches it and powers steam engines
// and balloons.
class GadgetGauge : public GadgetPipe {
 public:
  GadgetType getType() const override { return GadgetType::Gauge; }

 protected:
  KeywordResult readOwnKeyword(const std::string& keyword, TokenReader& reader) override;
  void logUnknownKeyword(const std::string& keyword) const override;
};

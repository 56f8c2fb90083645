#pragma once

#include <vector>

#include "mechanisms/Gadget.h"

// A steam pipe: steam passes between joined pipes on the same layer of neighbouring tiles,
// and through layer links to the pipes of other layers on the same tile. A source pipe starts
// the steam.
class GadgetPipe : public Gadget {
 public:
  // The most layer links one pipe may list.
  static constexpr int32_t MaxLayerLinks = 64;

  GadgetType getType() const override { return GadgetType::Pipe; }
  void update(int32_t, const Matrix4&) override {}

  // SOURCE true: steam starts here.
  bool isSource() const { return source_; }
  // LAYERCONNECT: the layers of the same tile this pipe is linked to.
  const std::vector<int32_t>& layerLinks() const { return layerLinks_; }
  // The pipe or gauge each layer link resolved to after loading, null when none was found.
  const std::vector<GadgetPipe*>& linkedPipes() const { return linkedPipes_; }
  void setLinkedPipes(std::vector<GadgetPipe*> pipes) { linkedPipes_ = std::move(pipes); }

 protected:
  KeywordResult readOwnKeyword(const std::string& keyword, TokenReader& reader) override;
  void logUnknownKeyword(const std::string& keyword) const override;

 private:
  bool source_ = false;
  std::vector<int32_t> layerLinks_;
  std::vector<GadgetPipe*> linkedPipes_;
};

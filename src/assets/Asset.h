#pragma once

#include <optional>
#include <string>
#include <string_view>

// The base of every named resource: textures, meshes, materials, animations, strings, tiles.
// The name is absent until a NAME keyword (or a string key) gives one.
class Asset {
 public:
  Asset() = default;
  Asset(const Asset&) = default;
  Asset& operator=(const Asset&) = default;
  Asset(Asset&&) = default;
  Asset& operator=(Asset&&) = default;
  virtual ~Asset() = default;

  // Replaces the name with a copy of the text; nothing leaves the name absent.
  void setName(std::optional<std::string_view> name) {
    name_ = name ? std::optional<std::string>(std::string(*name)) : std::nullopt;
  }
  bool hasName() const { return name_.has_value(); }
  // True when the asset has a name equal to the text byte for byte.
  bool isNamed(std::string_view name) const { return name_ && *name_ == name; }
  // The name, or an empty text when it is absent.
  const std::string& name() const {
    static const std::string none;
    return name_ ? *name_ : none;
  }

 private:
  std::optional<std::string> name_;
};

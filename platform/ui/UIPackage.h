#pragma once
// UI packages: JSON files under the resource folder ("UI/Game" → content/Resources/UI/Game.json)
// holding named items. An item is created by package and item name or by its address
// "ui://Package/Item"; a game class can be bound to an address so that creating the item (also
// as a child of another item) yields an object of that class.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace eng {

class UIObject;
class UIComponent;

class UIObjectFactory {
 public:
  using Creator = std::function<UIComponent*()>;
  // Binding an address again replaces its class.
  static void SetPackageItemExtension(const std::string& url, Creator creator);
  static void RemoveExtension(const std::string& url);
  static bool HasExtension(const std::string& url);
  static UIComponent* CreateExtension(const std::string& url);

 private:
  static std::unordered_map<std::string, Creator>& map();
};

class UIPackage {
 public:
  // Loads "<path>.json" from the resources (path like "UI/Game"); the package's name is its
  // "name" field. Returns null (and logs) when the file is missing or broken. Adding a package
  // already added returns it.
  static UIPackage* AddPackage(const std::string& path);
  static void RemovePackage(const std::string& name);
  static void RemoveAllPackages();
  static UIPackage* GetByName(const std::string& name);

  static std::string URL(const std::string& package, const std::string& item) { return "ui://" + package + "/" + item; }
  // Creates an item; null (with a warning) when the package is not added or the item is unknown.
  static UIObject* CreateObject(const std::string& package, const std::string& item);
  static UIObject* CreateObjectFromURL(const std::string& url);
  static bool HasItem(const std::string& url);

  const std::string& name() const { return _name; }
  const nlohmann::json* FindItem(const std::string& item) const;
  const nlohmann::json& items() const { return _items; }
  static size_t loadCount() { return _loadCount; }  // files read so far (tests)

 private:
  static UIObject* Build(const UIPackage& pkg, const std::string& item, const nlohmann::json& desc);
  static void BuildInto(const UIPackage& pkg, UIComponent* com, const nlohmann::json& desc);
  std::string _name;
  nlohmann::json _items;
  static inline std::unordered_map<std::string, std::unique_ptr<UIPackage>> _packages;
  static inline size_t _loadCount = 0;
};

}  // namespace eng

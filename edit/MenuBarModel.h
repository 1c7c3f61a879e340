#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A menu bar built once from fixed data; commands live in the window that shows it,
// registered as handlers under the items' names.
class MenuBarModel {
public:
    enum class Kind { Plain, ApplicationMenu, Quit };

    struct Item {
        std::string Name;
        bool AutoEnabled = true;
        int Index = -1;           // menu-array members only
        std::string Text;         // "-" is a separator; "&" marks the access key
        bool Visible = true;
        std::string Shortcut;     // "Cmd+Shift+Option+X", "F2" or empty
        bool Checked = false;
        Kind Type = Kind::Plain;
        std::vector<std::shared_ptr<Item>> Children;

        bool IsSeparator() const { return Text == "-"; }
    };
    using ItemRef = std::shared_ptr<Item>;
    // A handler gets the member's index (-1 for a plain item) and says whether it handled it.
    using Handler = std::function<bool(int)>;

    virtual ~MenuBarModel() = default;

    const std::vector<ItemRef>& Tops() const { return tops_; }

    // First item with this name anywhere in the bar (the member with this index for arrays).
    ItemRef Find(const std::string& name, int index = -1) const;
    // Every item in build order, top menus included.
    std::vector<ItemRef> AllItems() const;

    // Appends a top menu.
    ItemRef AddTop(const std::string& name, const std::string& text);
    // Appends an item under the parent found by name: the top menu, then each submenu level.
    ItemRef AddItem(const std::vector<std::string>& parentPath, const std::string& name, const std::string& text,
                    const std::string& shortcut = {}, Kind kind = Kind::Plain, int index = -1);

private:
    std::vector<ItemRef> tops_;
};

// The handlers one window registers under item names.
class MenuHandlers {
public:
    void Add(const std::string& name, MenuBarModel::Handler handler);
    bool Has(const std::string& name) const;
    // Runs the handler registered under the item's name; false when there is none.
    bool Choose(const MenuBarModel::Item& item) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, MenuBarModel::Handler> handlers_;
};

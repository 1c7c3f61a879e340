/*
 * Keeps a menu bar as a tree of shared items and runs commands by item name. AddTop and AddItem
 * fill the tree from the top down; Find and AllItems walk it depth first, each parent before its
 * children. MenuHandlers is a separate map joined to the items by Name alone, so a renamed item
 * loses its command until the handler is registered under the new name.
 */
#include "edit/MenuBarModel.h"
#include <stdexcept>

namespace {
MenuBarModel::ItemRef FindIn(const std::vector<MenuBarModel::ItemRef>& items, const std::string& name, int index)
{
    for (const auto& it : items) {
        // A negative index accepts every member of a menu array, so the first one is returned.
        if (it->Name == name && (index < 0 || it->Index == index))
            return it;
        if (auto found = FindIn(it->Children, name, index))
            return found;
    }
    return nullptr;
}

void Collect(const std::vector<MenuBarModel::ItemRef>& items, std::vector<MenuBarModel::ItemRef>& out)
{
    for (const auto& it : items) {
        out.push_back(it);
        Collect(it->Children, out);
    }
}
}

MenuBarModel::ItemRef MenuBarModel::Find(const std::string& name, int index) const
{
    return FindIn(tops_, name, index);
}

std::vector<MenuBarModel::ItemRef> MenuBarModel::AllItems() const
{
    std::vector<ItemRef> out;
    Collect(tops_, out);
    return out;
}

MenuBarModel::ItemRef MenuBarModel::AddTop(const std::string& name, const std::string& text)
{
    auto item = std::make_shared<Item>();
    item->Name = name;
    item->Text = text;
    tops_.push_back(item);
    return item;
}

MenuBarModel::ItemRef MenuBarModel::AddItem(const std::vector<std::string>& parentPath, const std::string& name,
                                            const std::string& text, const std::string& shortcut, Kind kind, int index)
{
    if (parentPath.empty())
        throw std::invalid_argument("menu item without parent: " + name);
    // Parents are found level by level by name: the top menu among the bar's children first.
    const std::vector<ItemRef>* level = &tops_;
    ItemRef parent;
    for (const auto& pname : parentPath) {
        parent = nullptr;
        for (const auto& it : *level)
            if (it->Name == pname) { parent = it; break; }
        if (!parent)
            throw std::invalid_argument("menu parent not found: " + pname);
        // The pointer stays valid when parent is reset in the next round, because the tree itself
        // still owns the item.
        level = &parent->Children;
    }
    auto item = std::make_shared<Item>();
    item->Name = name;
    item->Index = index;
    item->Text = text;
    item->Shortcut = shortcut;
    item->Type = kind;
    parent->Children.push_back(item);
    // The caller receives the same object the bar holds, so later changes to it show in the bar.
    return item;
}

void MenuHandlers::Add(const std::string& name, MenuBarModel::Handler handler)
{
    // A second registration under the same name replaces the first.
    handlers_[name] = std::move(handler);
}

bool MenuHandlers::Has(const std::string& name) const
{
    return handlers_.count(name) != 0;
}

bool MenuHandlers::Choose(const MenuBarModel::Item& item) const
{
    if (item.IsSeparator())
        return false;
    const auto it = handlers_.find(item.Name);
    // An empty std::function would throw when called, so it counts as no handler.
    if (it == handlers_.end() || !it->second)
        return false;
    // False can therefore also mean that a handler ran and declined.
    return it->second(item.Index);
}

std::vector<std::string> MenuHandlers::Names() const
{
    std::vector<std::string> out;
    // The map yields the names in sorted order, not in order of registration.
    for (const auto& [name, h] : handlers_)
        out.push_back(name);
    return out;
}

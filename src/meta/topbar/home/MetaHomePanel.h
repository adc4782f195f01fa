#pragma once

#include "contracts/Engine.h"

namespace pawlora {

class MetaHomeController;

/// For a page that wants to know when it comes into view and when it leaves it.
class MetaHomePanelFocusOperation : public Component {
public:
    virtual void OnFocus() = 0;
    virtual void OnLostFocus() = 0;
};

/// One page of the home screen. Each is a scene of its own, which hands its panel to the pager when it starts.
class MetaHomePanel final : public IInitializable, public IDisposable {
public:
    struct PageDescription {
        std::string Name;  ///< As analytics reports it.
        bool ShowTopBarAnimalChest = false;
        bool ShowTopBarStarChest = false;
    };

    struct Settings {
        int Index = 0;
        Ref<Node> Panel;
        Ref<MetaHomePanelFocusOperation> PanelFocusOperation;
        PageDescription Description;
    };

    MetaHomePanel(Settings settings, MetaHomeController& home) : _settings(std::move(settings)), _home(home) {}

    void Initialize() override;
    void Dispose() override;

private:
    Settings _settings;
    MetaHomeController& _home;
};

/// On the root of a page's scene, which must be `within="MetaHome"`.
class MetaHomePanelInstaller final : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Scope& scope) override;

private:
    MetaHomePanel::Settings _settings;
};

}  // namespace pawlora

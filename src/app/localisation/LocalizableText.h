#pragma once

#include <concepts>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "app/localisation/LocalizationManager.h"
#include "contracts/Engine.h"

namespace engine {
class Label;
}

namespace pawlora {

class TextColorizer;

/// Keeps the label on its node showing the text of a key, in whatever language is current.
class LocalizableText : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// The key without its affixes.
    const std::string& IDS() const { return _ids; }
    /// The key may have a literal prefix and suffix in braces: "{+}IDS_COINS{!}". An unknown key is shown as it is,
    /// and a warning names the line of code that set it, once a run.
    void SetIDS(std::string_view ids, std::source_location setter = std::source_location::current());
    /// For a key that was checked where it is written.
    template <class Key>
    requires std::same_as<Key, TextKey>
    void SetIDS(const Key& ids) { SetCheckedIDS(ids); }

    bool UpperCase() const { return _upperCase; }
    void SetUpperCase(bool upperCase);

    /// Parameters are looked up as keys too, so a number stays a number.
    std::optional<std::string> GetParameter(int index) const;
    /// Does nothing past the end of the list, so the template must give it its length: `parameters="0"`.
    void SetParameter(int index, std::string value);
    void SetParameters(std::vector<std::string> parameters);

    Label& TextComponent() const;

private:
    void SetCheckedIDS(std::string_view ids);
    void TakeKey(std::string_view ids);
    void Translate();

    std::string _ids;
    std::string _prefix;
    std::string _suffix;
    bool _upperCase = false;
    std::vector<std::string> _parameters;
    Ref<const TextColorizer> _textColorizer;
};

}  // namespace pawlora

#pragma once

namespace ovandrel {

/// The object trees of the game's shared widgets: the busy overlay, the floating texts and notices, the speaker's
/// window and the confirmation, each built from the theme and registered as a template by its path.
class WidgetTemplates {
public:
    static constexpr const char* kLoading = "Widgets/Loading";
    static constexpr const char* kFloatingText = "Widgets/FloatingText";
    static constexpr const char* kTextEffect = "Widgets/TextEffect";
    static constexpr const char* kDialog = "Widgets/Dialog";
    static constexpr const char* kConfirmation = "Widgets/Confirmation";

    /// The interface of texts and notices draws above every scene's own.
    static constexpr int kTextsOrder = 100;

    static void add();
};

}  // namespace ovandrel

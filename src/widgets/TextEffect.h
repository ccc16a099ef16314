#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Handle.h"
#include "base/Math.h"
#include "engine/MBehaviour.h"
#include "widgets/TextEffectPackage.h"

namespace ovandrel {

class Camera;
class GameObject;
class Label;
class Transform;
class UiSprite;

/// The game's one service for short messages that need no answer: the notice line, which shows queued lines one
/// after another, and floating texts, big labels that come in at a point of the screen, stay a moment and go.
/// Refusals and results use the red preset (`ShowRed`, `QueueRed`); queued texts play strictly one after another.
/// It lives on an object of the interface that is kept across scene loads; every operation returns at once.
class TextEffect : public MBehaviour {
public:
    static constexpr int kDefaultTextCount = 10;
    static constexpr float kNoticeFadeSpeed = 8;
    static constexpr float kNoticeSeconds = 1.5f;
    /// Notices are written in black.
    static constexpr const char* kNoticeColour = "[000000]";

    /// How many floating labels there are; set before the parts.
    int MaxTextCount = kDefaultTextCount;

    /// The interface camera, the notice line, and the template path of a floating label, of which it makes its
    /// labels at once. Without a camera, screen points are placed through the interface that the service is on.
    void setParts(const Camera* cam, Label& noticeLabel, std::string labelTemplate);

    /// A plate behind the notice line, which fades with it and is fitted to each line.
    void setNoticePlate(UiSprite& plate);
    static constexpr Vec2 kNoticePlateMargin{24, 10};

    static TextEffect* instance() { return _instance.get(); }

    /// Adds a line to the notice line.
    static void Notice(const std::string& txt);

    /// Shows a floating text at once at `screenPos` (screen points, from the bottom left).
    static void PlayAndForget(const std::string& txt, int fontSize, Vec3 screenPos, const TextEffectPackage& inEffect,
                              float stayTime, const TextEffectPackage& outEffect);
    /// As `PlayAndForget`, once every text queued before it has finished.
    static void PlayOnQueueAndForget(const std::string& txt, int fontSize, Vec3 screenPos,
                                     const TextEffectPackage& inEffect, float stayTime,
                                     const TextEffectPackage& outEffect);
    static Label* Play(const std::string& txt, int fontSize, Vec3 screenPos, const TextEffectPackage& inEffect,
                       float stayTime, const TextEffectPackage& outEffect);
    static Label* PlayOnQueue(const std::string& txt, int fontSize, Vec3 screenPos, const TextEffectPackage& inEffect,
                              float stayTime, const TextEffectPackage& outEffect);
    /// A floating text that follows `_transform`, seen by `transCam`, at `offset` world units from it.
    static void PlayOnTransformAndForget(Transform& _transform, const Camera& transCam, Vec3 offset,
                                         const std::string& txt, int fontSize, const TextEffectPackage& inEffect,
                                         float stayTime, const TextEffectPackage& outEffect);

    /// A refusal or a result in the red preset, at once.
    static void ShowRed(const std::string& txt);
    /// A refusal or a result in the red preset, behind those queued before it.
    static void QueueRed(const std::string& txt);

    /// Ends the service, as a restart of the game does.
    static void Release();

    /// The floating labels, for a look at what shows.
    const std::vector<Handle<Label>>& labels() const { return _labels; }
    Label* noticeLabel() const { return _noticeLabel.get(); }
    UiSprite* noticePlate() const { return _noticePlate.get(); }

protected:
    void awake() override;
    void onDestroy() override;

private:
    struct Phase;

    void makeLabels();
    void pushed(const std::string& body);
    static Label* take(const std::string& txt, int fontSize);
    static Label* launch(const std::string& txt, int fontSize, Vec3 screenPos, const TextEffectPackage& inEffect,
                         float stayTime, const TextEffectPackage& outEffect, bool queued);
    /// Puts `label` at the screen point.
    void place(Label& label, Vec3 screenPos) const;

    Routine playNotice();
    void showNotice(const std::string& line);
    Routine fadeNotice(bool in);
    Routine playLabel(Handle<Label> label, TextEffectPackage inEffect, float stayTime, TextEffectPackage outEffect,
                      float delay);
    Routine playLabelOnTransform(Handle<GameObject> followed, Handle<const Camera> transCam, Vec3 offset,
                                 Handle<Label> label, TextEffectPackage inEffect, float stayTime,
                                 TextEffectPackage outEffect);

    static inline Handle<TextEffect> _instance;
    // Shared by every service of the process, so that a new one goes on where the last stopped.
    static inline int idx = 0;
    static inline double queueTime = 0;

    Handle<const Camera> Cam;
    Handle<Label> _noticeLabel;
    Handle<UiSprite> _noticePlate;
    std::string labelTemplate;
    std::vector<Handle<Label>> _labels;
    std::vector<std::string> noticeString;
};

}  // namespace ovandrel

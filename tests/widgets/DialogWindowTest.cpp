/*
 * Checks the dialog window from the first line queued to the listeners told at the end. Lines go
 * into a queue; the speaker flies in, each line types itself out, and a new touch moves on to the
 * next or, after the last, fades the window out and then calls the listeners. The tests advance
 * this frame by frame and read the label, the arrow that marks more lines to come, and the stop
 * mark of the last one. Timing matters throughout, so touches are spread over frames on purpose.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "ui/Blocker.h"
#include "widgets/DialogWindow.h"

namespace ovandrel {
namespace {

class DialogWindowTest : public WidgetFixture {
protected:
    DialogWindowTest() {
        GameObject& holder = child("dialog", root.transform());
        GameObject& window = child("window", holder.transform());
        window.addComponent<Blocker>();
        UiSprite& sprite = window.addComponent<UiSprite>();
        label = &child("text", window.transform()).addComponent<Label>();
        arrow = &child("arrow", window.transform());
        stop = &child("stop", window.transform());
        speaker = &child("speaker", window.transform());
        // The two vectors are where the speaker starts and where it comes to rest.
        holder.addComponent<DialogWindow>().setParts(
            {window, sprite, *label, *arrow, *stop, *speaker, {-500, 0, 0}, {-200, 0, 0}});
        this->window = &window;
        this->sprite = &sprite;
        frame();
    }

    DialogWindow& dialogs() { return *DialogWindow::instance(); }

    /// Frames until the line is fully typed; how many that took.
    int typeOut() {
        int frames = 0;
        // One of the two marks appears once a line is complete. The limit of 2000 frames ends the
        // loop if neither does. A line already complete takes 0 frames.
        while (!arrow->activeSelf() && !stop->activeSelf() && frames < 2000) {
            frame();
            ++frames;
        }
        return frames;
    }

    // The press is held over one frame and the release over another, so the window sees each state
    // in its own frame.
    void touch() {
        TouchRouter::shared().press(screen({0, 0}));
        frame();
        TouchRouter::shared().release();
        frame();
    }

    void onEnd(bool) { ends.push_back(label->text()); }

    GameObject* window = nullptr;
    UiSprite* sprite = nullptr;
    Label* label = nullptr;
    GameObject* arrow = nullptr;
    GameObject* stop = nullptr;
    GameObject* speaker = nullptr;
    std::vector<std::string> ends;
};

// Counts the ends of runs it hears, as a farm panel would.
class Listener : public Component {
public:
    void heard(bool) { ++count; }
    int count = 0;
};

TEST_F(DialogWindowTest, ALineFliesInTypesLetterByLetterAndOneTapEndsTheRun) {
    Listener& listener = root.addComponent<Listener>();
    DialogWindow::AddListener(listener.bound(&Listener::heard));
    const double began = engine.time().now();
    DialogWindow::Add(Dialog("Hello"));
    EXPECT_TRUE(window->activeSelf());
    // The speaker flies in, the colour tag shows in one step, then each letter takes three frames at 20 a second.
    std::vector<std::string> typed;
    std::vector<double> at;
    while (!stop->activeSelf() && typed.size() < 100) {
        // Notes a text only when it changes, with the time it first appeared, so at and typed stay
        // index for index.
        if (typed.empty() || typed.back() != label->text()) {
            typed.push_back(label->text());
            at.push_back(engine.time().now() - began);
        }
        frame();
    }
    EXPECT_EQ(typed, (std::vector<std::string>{"", "[000000]", "[000000]H", "[000000]He", "[000000]Hel", "[000000]Hell",
                                               "[000000]Hello"}));
    EXPECT_EQ(speaker->transform().localPosition(), Vec3(-200, 0, 0));
    EXPECT_NEAR(at.at(1), 0.4, 0.04);
    // Starts at 2 because the step into index 1 holds the fly-in, not a letter.
    for (std::size_t i = 2; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 0.05, 0.001) << typed[i];
    EXPECT_FALSE(arrow->activeSelf());
    touch();
    // The fade is practically over after 0.3 s, yet the listener is told only when the run ends,
    // within the next 0.15 s.
    play(0.3);
    EXPECT_LE(sprite->alpha(), 0.01f);
    EXPECT_EQ(listener.count, 0);
    play(0.15);
    EXPECT_EQ(listener.count, 1);
    EXPECT_FALSE(window->activeSelf());

    DialogWindow::Add(Dialog("Again"));
    // A new run is fully opaque at once, although the last one faded the sprite out.
    EXPECT_EQ(sprite->alpha(), 1);
    typeOut();
    touch();
    play(0.5);
    EXPECT_EQ(listener.count, 2);  // a listener stays until it removes itself
}

TEST_F(DialogWindowTest, HoldingAFingerDownTypesOneLetterAFrameAndTheLineWaitsForANewTouch) {
    DialogWindow::Add(Dialog("A long line to hurry"));
    // Long enough for the 0.4 s fly-in, so the finger goes down while the line is typing.
    play(0.5);
    TouchRouter::shared().press(screen({0, 0}));
    const int frames = typeOut();
    // At the normal three frames a letter, twenty letters would take 60 frames.
    EXPECT_LE(frames, 22);  // twenty letters and the tag
    play(0.5);
    EXPECT_TRUE(stop->activeSelf());
    // The finger that hurried the line is still down and must not also turn the page, so the line
    // stays queued.
    EXPECT_EQ(dialogs().dialogs().size(), 1u);
    TouchRouter::shared().release();
    frame();
    touch();
    EXPECT_TRUE(dialogs().dialogs().empty());
}

TEST_F(DialogWindowTest, LinesShowInOrderWithTheirCallbacksAndLinesAddedLateStillShow) {
    std::vector<std::string> begun;
    DialogWindow::Add(Dialog("one", [&](bool) { begun.push_back("one"); }));
    DialogWindow::Add(Dialog("two", [&](bool) {
        begun.push_back("two");
        // Runs while the queue is being worked through; the new line goes to the end, behind
        // three.
        DialogWindow::Add(Dialog("added by two"));
    }));
    DialogWindow::Add(Dialog("three"));
    EXPECT_TRUE(begun.empty());  // not before the speaker is in
    // Completes the first line, so the first typeOut in the loop below returns at once.
    typeOut();
    EXPECT_EQ(begun, std::vector<std::string>{"one"});
    EXPECT_TRUE(arrow->activeSelf());
    std::vector<std::string> shown;
    for (int line = 0; line < 4; ++line) {
        typeOut();
        shown.push_back(label->plainText());
        // Only the fourth line carries the stop mark, since the others still have a line behind
        // them.
        EXPECT_EQ(stop->activeSelf(), line == 3);
        touch();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"one", "two", "three", "added by two"}));

    // A line given during the fly-out, and one given by a listener, each get a run of their own.
    play(0.1);
    DialogWindow::Add(Dialog("during the fly-out"));
    DialogWindow::AddListener([](bool) { DialogWindow::Add(Dialog("from a listener")); });
    play(0.5);
    EXPECT_TRUE(window->activeSelf());
    typeOut();
    EXPECT_EQ(label->plainText(), "during the fly-out");
    touch();
    typeOut();
    EXPECT_EQ(label->plainText(), "from a listener");
}

TEST_F(DialogWindowTest, AClickShorterThanAFrameStillTurnsThePage) {
    DialogWindow::Add(Dialog("one"));
    DialogWindow::Add(Dialog("two"));
    typeOut();
    // Both events arrive before the next frame, so looking only at whether a finger is down would
    // miss the tap.
    engine.input().press(screen({0, 0}));
    engine.input().release(screen({0, 0}));
    frame();
    frame();
    // One of the two lines has left the queue.
    EXPECT_EQ(dialogs().dialogs().size(), 1u);
}

TEST_F(DialogWindowTest, TypingCountsCharactersAndLoneBracketsAndClosingTagsTakeTheirSteps) {
    // The sheep sign and the accented letter take several bytes each but one step each. The
    // closing tag comes in a single step, while the bracket without a partner is typed like a
    // letter.
    DialogWindow::Add(Dialog("羊[-] é[x"));
    std::vector<std::string> typed;
    while (!stop->activeSelf() && typed.size() < 100) {
        if (typed.empty() || typed.back() != label->text()) typed.push_back(label->text());
        frame();
    }
    EXPECT_EQ(typed, (std::vector<std::string>{"", "[000000]", "[000000]羊", "[000000]羊[-]", "[000000]羊[-] ",
                                               "[000000]羊[-] é", "[000000]羊[-] é[", "[000000]羊[-] é[x"}));
}

TEST_F(DialogWindowTest, AListenerRemovedGoesOnlyOnceAndAnUnknownOneIsIgnored) {
    Listener& first = root.addComponent<Listener>();
    Listener& second = root.addComponent<Listener>();
    DialogWindow::AddListener(first.bound(&Listener::heard));
    // Added twice and removed once, the listener keeps one registration and hears the end once.
    // The second listener was never added, so removing it must not disturb the first.
    DialogWindow::AddListener(first.bound(&Listener::heard));
    DialogWindow::RemoveListener(first.bound(&Listener::heard));
    DialogWindow::RemoveListener(second.bound(&Listener::heard));
    DialogWindow::Add(Dialog("x"));
    typeOut();
    touch();
    play(0.5);
    EXPECT_EQ(first.count, 1);
}

}  // namespace
}  // namespace ovandrel

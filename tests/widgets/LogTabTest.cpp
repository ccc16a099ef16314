/*
 * Checks that the log tab copies the farm's log into its text list once, on opening, and ignores
 * later entries.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "ui/TextList.h"
#include "widgets/LogTab.h"

namespace ovandrel {
namespace {

TEST_F(WidgetFixture, TheLogTabListsTheFarmLogAsItStoodWhenTheTabOpened) {
    std::vector<std::string> log{"A wolf came by.", "Flora grew up."};
    LogTab::setSource([&log] { return log; });
    GameObject& tab = child("log", root.transform());
    TextList& list = tab.addComponent<TextList>();
    list.setLabel(child("text", tab.transform()).addComponent<Label>());
    tab.addComponent<LogTab>().setTextList(list);
    play(0.1);
    // Added after the tab has filled its list, so it must not appear, even a second later.
    log.push_back("It rained.");
    EXPECT_EQ(list.paragraphs(), (std::deque<std::string>{"A wolf came by.", "Flora grew up."}));
    play(1);
    EXPECT_EQ(list.paragraphs().size(), 2u);
    // The source refers to the local log, so it is taken back before that ends.
    LogTab::setSource({});
}

}  // namespace
}  // namespace ovandrel

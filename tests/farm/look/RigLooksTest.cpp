/*
 * Checks how an id becomes a look: which file each part draws, which colours are swapped in, its
 * scale and its opacity. Nothing is rendered; the looks are compared with expected paths and with
 * the text of the SVG files under the resource root.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "base/Json.h"
#include "engine/Resources.h"
#include "farm/look/Rig.h"
#include "farm/look/RigLooks.h"

namespace ovandrel {
namespace {

class RigLooksTest : public ::testing::Test {
protected:
    RigLooksTest() { Resources::setRoot(OVANDREL_RESOURCES); }

    // A look's parts stand in the order of the rig's parts, so the rig's index for a name also
    // finds the part here.
    static const RigLook::Part& part(const RigLook& look, std::string_view name) {
        return look.parts.at(static_cast<std::size_t>(Rig::sheep().partIndex(name)));
    }
    // Only the text of the files is raised to upper case. Slots and colours are searched for as
    // they come, so their letters must be upper case already. The cast matters because toupper is
    // undefined for negative characters.
    static std::string upper(std::string text) {
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    }
};

TEST_F(RigLooksTest, TonesOfTheDefaultBasesAreTheDrawingsOwnDefaults) {
    // Half-way tones land on .5 and must round to even, as the drawings were made.
    Json bases = Json::object();
    // Slots with a rule are left out of the bases. Rounding to even takes 126.5 to 126 and 127.5
    // to 128; rounding halves up would make the first 127, and a tone would miss its default by
    // one.
    for (const RigSlot& slot : Rig::sheep().slots) {
        if (slot.rule.empty()) bases.set(slot.name, slot.defaultColor);
    }
    for (const auto& [from, to] : RigLooks::slotColours(Rig::sheep(), bases)) EXPECT_EQ(from, to);
}

TEST_F(RigLooksTest, EveryColourALookSwapsInIsOneItsPortraitIsDrawnIn) {
    const auto& ids = RigLooks::sheepTemplateIds();
    ASSERT_EQ(ids.size(), 128u) << "42 breeds in three layouts, the old sheep and the ghost";
    for (const std::string& id : ids) {
        const auto look = RigLooks::sheep(id);
        ASSERT_TRUE(look) << id;
        // A missing portrait reads as empty text, which the next check reports by id.
        const std::string portrait = upper(Resources::read("Art/Sheep/Portraits/" + id + ".svg").value_or(""));
        ASSERT_FALSE(portrait.empty()) << id;
        for (const RigLook::Part& shown : look->parts) {
            if (shown.file.empty()) continue;
            const std::string drawing = upper(Resources::read(shown.file).value_or(""));
            for (const auto& [slot, colour] : shown.swaps) {
                // A swap whose slot is not in this drawing changes nothing, so the portrait need
                // not hold its colour.
                if (drawing.find(slot) == std::string::npos) continue;
                EXPECT_NE(portrait.find(colour), std::string::npos) << id << " " << shown.file << " " << slot;
            }
        }
    }
}

TEST_F(RigLooksTest, LayoutsAndRowsChooseWhatIsDrawn) {
    struct Case {
        std::string_view id;
        std::string_view part;
        std::string_view file;  // empty: not drawn
    };
    // One breed can differ by layout: AB01001 has curled horns, AB01001L has none, and AB01001N
    // keeps them on a shorn body.
    const Case cases[] = {
        {"AB01001", "horns", "Art/Sheep/parts/horns_curl.svg"},
        {"AB01001L", "horns", ""},
        {"AB01001N", "horns", "Art/Sheep/parts/horns_curl.svg"},
        {"AB01001N", "body", "Art/Sheep/parts/body_shorn.svg"},
        {"AD01001N", "pattern", ""},
        {"AA01001", "pattern", ""},
        {"AC05001", "aura", "Art/Sheep/parts/extra_aura.svg"},
        {"AC05001L", "aura", ""},
        {"ZZ00999", "cane", "Art/Sheep/parts/extra_cane.svg"},
        {"ZZ00999", "eyes", "Art/Sheep/parts/eyes_sleepy.svg"},
        {"ZZ00994", "legNearFront", ""},
        {"AA01001", "legNearFront", "Art/Sheep/parts/leg_near.svg"},
    };
    for (const Case& each : cases) {
        const auto look = RigLooks::sheep(each.id);
        ASSERT_TRUE(look) << each.id;
        EXPECT_EQ(part(*look, each.part).file, each.file) << each.id << " " << each.part;
    }
    EXPECT_FLOAT_EQ(RigLooks::sheep("ZZ00994")->opacity, 0.85f);
    EXPECT_FLOAT_EQ(RigLooks::sheep("AA01001")->opacity, 1.0f);
    EXPECT_LT(part(*RigLooks::sheep("AA01001L"), "body").scale.x, 1.0f) << "a lamb has a small body";
}

TEST_F(RigLooksTest, UnknownIdsAndLayoutsThatARowHasNotHaveNoLook) {
    // These fail for different reasons: ZZ00999 exists but has no L layout, X is no layout at all,
    // and "L" is a suffix with no id before it.
    for (const std::string_view id : {"", "XX01001", "ZZ00999L", "ZZ00994N", "AA01001X", "L"}) {
        EXPECT_FALSE(RigLooks::sheep(id)) << id;
    }
    EXPECT_FALSE(RigLooks::figure("CHAR_NOBODY"));
}

TEST_F(RigLooksTest, AFigureDrawsFromItsCharactersFolder) {
    const auto look = RigLooks::figure("CHAR_ED");
    ASSERT_TRUE(look);
    const std::string& head = look->parts.at(static_cast<std::size_t>(Rig::figure().partIndex("head"))).file;
    // The path follows the character's folder, "edward", and not the id. Reading it then proves
    // that the file exists.
    EXPECT_EQ(head, "Art/Characters/edward/head.svg");
    EXPECT_TRUE(Resources::read(head));
}

}  // namespace
}  // namespace ovandrel

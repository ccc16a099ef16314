#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "LookFixture.h"
#include "engine/Animator.h"
#include "engine/ImagePixels.h"
#include "engine/Templates.h"
#include "farm/look/Puppet.h"
#include "farm/look/Rig.h"
#include "farm/look/RigLooks.h"
#include "farm/look/SheepTemplates.h"

namespace ovandrel {
namespace {

// Sheets of every look and of every clip's frames, drawn as the game draws them. They are kept in the folder that
// OVANDREL_SHEETS names, to be looked at; each cell must show its look whole, inside the cell.
class ContactSheetTest : public LookFixture {
protected:
    static constexpr int kColumns = 8;
    static constexpr Vec2 kCell{3.0f, 2.7f};
    static constexpr float kFrameStep = 1.0f / 60;

    ContactSheetTest() { SheepTemplates::add(); }
    ~ContactSheetTest() override { Templates::clear(); }

    void openSheet(int rows) {
        display.reset();
        const float height = std::max(kCell.y * static_cast<float>(rows), kCell.x * kColumns * 16 / 9);
        display = Display::openHeadless({1440, 2560});
        camera->orthographicSize = height / 2;
        // The sheet starts at the top left of the picture.
        camera->transform().setPosition({height * 9 / 16 / 2, -height / 2, -10});
        rows_ = rows;
    }

    // The column and the row of a cell, counted from the top left of the sheet.
    static Vec2 cellPlace(int index) {
        const int column = index % kColumns;
        const int row = index / kColumns;
        return {static_cast<float>(column), static_cast<float>(row)};
    }

    // The ground point of a cell, near its bottom and a little right of its middle, as a sheep stands in its frame.
    static Vec3 cellGround(int index) {
        const Vec2 place = cellPlace(index);
        return {(place.x + 0.55f) * kCell.x, -(place.y + 0.85f) * kCell.y, 0};
    }

    Rect cellPixels(const Image& image, int index) const {
        const float perUnit = static_cast<float>(image.height) / (camera->orthographicSize * 2);
        const Vec2 corner = cellPlace(index) * kCell;
        return {corner * perUnit, (corner + kCell) * perUnit};
    }

    // Something is drawn in the cell, and nothing on its edge.
    void expectWhole(const Image& image, int index, const std::string& what) const {
        const Rect cell = cellPixels(image, index);
        int drawn = 0;
        int onEdge = 0;
        for (int y = static_cast<int>(cell.min.y); y < static_cast<int>(cell.max.y) && y < image.height; ++y) {
            for (int x = static_cast<int>(cell.min.x); x < static_cast<int>(cell.max.x) && x < image.width; ++x) {
                if (isBlank(image.rgba[pixelIndex(image, x, y)])) continue;
                ++drawn;
                const bool edge = y == static_cast<int>(cell.min.y) || x == static_cast<int>(cell.min.x) ||
                                  y + 1 == static_cast<int>(cell.max.y) || x + 1 == static_cast<int>(cell.max.x);
                if (edge) ++onEdge;
            }
        }
        EXPECT_GT(drawn, 2000) << what;
        EXPECT_EQ(onEdge, 0) << what;
    }

    void keep(const std::string& name) {
        const char* folder = std::getenv("OVANDREL_SHEETS");
        if (!folder) return;
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(display->screenshot(std::filesystem::path(folder) / name));
    }

    int rows_ = 0;
};

TEST_F(ContactSheetTest, EveryLookOfEveryBreed) {
    const auto& ids = RigLooks::sheepTemplateIds();
    openSheet(static_cast<int>((ids.size() + kColumns - 1) / kColumns));
    for (std::size_t i = 0; i < ids.size(); ++i) {
        Templates::instantiate(std::string(SheepTemplates::kSheep) + ids[i], cellGround(static_cast<int>(i)));
    }
    frame();
    const Image sheet = display->capture();
    for (std::size_t i = 0; i < ids.size(); ++i) expectWhole(sheet, static_cast<int>(i), ids[i]);
    keep("looks.png");
}

struct ClipRow {
    const Rig* rig;
    std::string look;
    std::string clip;
};

class ClipSheetTest : public ContactSheetTest {
protected:
    void drawClips(const std::vector<ClipRow>& rows, const std::string& name);
};

// Each row a clip, its frames spread over its length; blinking has tests of its own.
TEST_F(ClipSheetTest, EverySheepClipFrameByFrame) {
    std::vector<ClipRow> rows;
    for (const std::string look : {"AC05001", "AG04001L", "ZZ00994"}) {
        for (const RigClip& clip : Rig::sheep().clips) {
            if (clip.name != Rig::sheep().overlayClip) rows.push_back({&Rig::sheep(), look, clip.name});
        }
    }
    drawClips(rows, "sheep-clips.png");
}

TEST_F(ClipSheetTest, EveryFigureClipFrameByFrame) {
    std::vector<ClipRow> rows;
    for (const auto& [id, folder] : Rig::figure().characters) {
        for (const RigClip& clip : Rig::figure().clips) {
            if (clip.name != Rig::figure().overlayClip) rows.push_back({&Rig::figure(), id, clip.name});
        }
    }
    drawClips(rows, "figure-clips.png");
}

void ClipSheetTest::drawClips(const std::vector<ClipRow>& rows, const std::string& name) {
    openSheet(static_cast<int>(rows.size()));

    struct Posed {
        Puppet* puppet;
        float at;
    };
    std::vector<Posed> posed;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const ClipRow& row = rows[r];
        const RigClip& clip = *row.rig->clip(row.clip);
        for (int f = 0; f < kColumns; ++f) {
            const int index = static_cast<int>(r) * kColumns + f;
            GameObject* object = nullptr;
            if (row.rig == &Rig::sheep()) {
                object = Templates::instantiate(std::string(SheepTemplates::kSheep) + row.look, cellGround(index));
            } else {
                object = &GameObject::create(row.look);
                object->transform().setPosition(cellGround(index));
                Puppet::dress(*object, Rig::figure(), *RigLooks::figure(row.look));
            }
            Puppet& puppet = *object->getComponent<Puppet>();
            for (const auto& [parameter, chosen] : row.rig->priority)
                puppet.animator().setBool(parameter, chosen == clip.name);
            posed.push_back({&puppet, clip.length * static_cast<float>(f) / kColumns});
        }
    }
    // The first frame enters each clip; the second moves each one to its moment at once.
    frame(kFrameStep);
    for (const Posed& each : posed) each.puppet->animator().speed = each.at / kFrameStep;
    frame(kFrameStep);
    // Held still and open-eyed, so that the sheet shows the clips alone.
    for (const Posed& each : posed) {
        each.puppet->animator().speed = 0;
        each.puppet->setEnabled(false);
    }
    frame(kFrameStep);
    const Image sheet = display->capture();
    for (std::size_t i = 0; i < posed.size(); ++i) {
        const ClipRow& row = rows[i / kColumns];
        expectWhole(sheet, static_cast<int>(i), row.look + " " + row.clip + " " + std::to_string(i % kColumns));
    }
    keep(name);
}

}  // namespace
}  // namespace ovandrel

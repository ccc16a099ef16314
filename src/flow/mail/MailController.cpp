/*
 * Keeps the mail list's rows in step with the mails that the server module holds. Each showing
 * runs a rebuild, which takes or makes a row for each mail, places the rows under one another,
 * destroys the surplus and last hands each row its mail. Row k stands for mail k throughout, and
 * row 0 is the template object itself.
 */
#include "flow/mail/MailController.h"

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "flow/mail/MailButton.h"
#include "server/GameServer.h"

namespace ovandrel {

void MailController::onEnable() {
    rebuild();
}

// Gives back the kept row where there is one. A new row borrows the template's mail panel, so that
// its taps reach the same pane.
MailButton* MailController::rowFor(std::size_t k) {
    if (k == 0) return buttonTemplate ? buttonTemplate->getComponent<MailButton>() : nullptr;
    if (k < buttons.size() && buttons[k]) return buttons[k].get();
    GameObject* made = Templates::instantiate(rowTemplate, Vec3(0), scrollView ? &scrollView->transform() : nullptr);
    MailButton* row = made ? made->getComponent<MailButton>() : nullptr;
    if (row && buttonTemplate) {
        if (const MailButton* first = buttonTemplate->getComponent<MailButton>()) row->mailPanel = first->mailPanel;
    }
    return row;
}

void MailController::rebuild() {
    const auto& mails = MorVaneLogin::GameServer::Mail();
    if (mails.empty()) {
        if (buttonTemplate) buttonTemplate->setActive(false);
        for (std::size_t k = 1; k < buttons.size(); ++k) {
            if (MailButton* row = buttons[k].get()) row->gameObject().destroy();
        }
        // The first entry is the template's own row, so it is hidden and not destroyed.
        if (!buttons.empty()) buttons.resize(1);
        return;
    }
    std::vector<Handle<MailButton>> rows;
    const Vec3 first = buttonTemplate ? buttonTemplate->transform().localPosition() : Vec3(0);
    for (std::size_t k = 0; k < mails.size(); ++k) {
        MailButton* row = rowFor(k);
        rows.emplace_back(row);
        if (!row || k == 0) continue;
        Transform& place = row->transform();
        if (scrollView) place.setParent(&scrollView->transform(), false);
        // With a height of 70, row 2 lies 140 below the first.
        place.setLocalPosition(first - Vec3(0, buttonHeight * static_cast<float>(k), 0));
        place.setLocalScale(Vec3(1));
        row->gameObject().setName("mailRow" + std::to_string(k));
    }
    // Going from five mails to three destroys rows 3 and 4.
    for (std::size_t k = mails.size(); k < buttons.size(); ++k) {
        if (MailButton* row = buttons[k].get()) row->gameObject().destroy();
    }
    buttons = std::move(rows);
    for (std::size_t k = 0; k < mails.size(); ++k) {
        if (MailButton* row = buttons[k].get()) row->setup(mails[k].subject, mails[k].isRead, static_cast<int>(k));
    }
}

}  // namespace ovandrel

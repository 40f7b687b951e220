// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "打开存档(&O)": choose a data save, tell its game by its length, and come up
// in the general editor on general number 0.

#include "EditorWindow.h"

#include "../data/Equipment.h"
#include "../data/GameVersion.h"
#include "../data/Names.h"
#include "../editors/SaveChanges.h"
#include "../editors/Twips.h"
#include "../save/SaveVersion.h"

#include <QComboBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalBlocker>

void EditorWindow::openSave()
{
    openSaveFrom([this] {
        return dialogs.chooseFileToOpen({QStringLiteral("All Files (*.*)"), QStringLiteral("Saved Files (*d.e5s)")},
                                        QStringLiteral("Saved Files (*d.e5s)"));
    });
}

// Opening goes the same way whether the save was chosen in the dialog or
// dropped on the window; only the choosing differs.
void EditorWindow::openSaveFrom(const std::function<std::optional<QString>()> &choose)
{
    showWelcomeScreen();
    if (controls.exists(ControlSet::Screen::General)) {
        for (QComboBox *selector :
             {controls.generalSelector, controls.unitClassSelector, controls.equipmentSelectors[0],
              controls.equipmentSelectors[1], controls.equipmentSelectors[2]}) {
            const QSignalBlocker quiet(selector);
            selector->clear();
        }
    }
    if (controls.exists(ControlSet::Screen::EquipStock))
        controls.allEquipmentList->clear();

    const std::optional<QString> chosen = choose();
    if (!chosen)
        return;
    state.savePath = *chosen;

    // A name that is not a file has no length to tell a version by.
    const QFileInfo chosenFile(state.savePath);
    if (!chosenFile.isFile())
        return;
    const std::optional<SaveVersion> version = classifySaveLength(chosenFile.size());
    if (!version) {
        state.savePath = QStringLiteral("x");
        dialogs.showMessage(QStringLiteral("本修改器目前只支持《新三国英杰传》和《三国志曹操传》，\r\n"
                                           "请选择重新一个正确的存档文件（Sv0?d.e5s）"));
        return;
    }

    state.game = version->game;
    state.lastGeneralIndex = version->lastGeneralIndex;
    state.abilityMax = version->abilityMax;
    state.attributeMax = version->attributeMax;
    state.generalRecordSize = version->generalRecordSize;
    // The two games store these two abilities in opposite order.
    controls.ensure(ControlSet::Screen::General);
    const bool lb = state.game == Game::LB;
    ControlSet::setCaption(controls.abilityLabels[1], lb ? QStringLiteral("精神") : QStringLiteral("防御"));
    ControlSet::setCaption(controls.abilityLabels[2], lb ? QStringLiteral("防御") : QStringLiteral("精神"));
    state.companionPath = companionPathFor(state.savePath);
    fillSelectors();

    GeneralEditor &general = editors->general;
    if (!general.readGeneralBlock())
        return;
    general.showGeneralLayout();
    general.showGeneral(1);
    controls.generalSelector->setCurrentIndex(0);

    controls.functionMenu->menuAction()->setEnabled(true);
    controls.saveButton->show();
    controls.saveButton->setEnabled(true);
    controls.noticeLabel->setText(QStringLiteral("注意：每次修改后请先保存，然后再切换功能或切换武将。"));
    controls.noticeLabel->move(twipsToPixels(600), twipsToPixels(600));
}

// Entry i of each selector names index i of its table; each equipment
// selector ends in one blank entry for "none". Filling runs no selection
// handler: the general is shown once the block has been read.
void EditorWindow::fillSelectors()
{
    controls.ensure(ControlSet::Screen::General);
    controls.ensure(ControlSet::Screen::EquipStock);
    const Game game = state.game;
    auto fill = [](QComboBox *selector, int count, auto name) {
        const QSignalBlocker quiet(selector);
        for (int i = 0; i < count; ++i)
            selector->addItem(name(qint16(i)));
    };
    fill(controls.generalSelector, state.lastGeneralIndex + 1, [&](qint16 i) { return generalName(game, i); });
    fill(controls.unitClassSelector, 53, [&](qint16 i) { return unitClassName(game, i); });
    fill(controls.equipmentSelectors[0], WeaponCount + 1, [&](qint16 i) { return weaponName(game, i); });
    fill(controls.equipmentSelectors[1], ArmourCount + 1, [&](qint16 i) { return armourName(game, i); });
    fill(controls.equipmentSelectors[2], AuxiliaryCount + 1, [&](qint16 i) { return auxiliaryName(game, i); });
    for (int code = 0; code < NoEquipmentCode; ++code)
        controls.allEquipmentList->addItem(equipmentCodeName(game, code));
}

void EditorWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Any list of files is taken, so that a drop the editor cannot open
    // still gets a message rather than nothing at all.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void EditorWindow::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    event->acceptProposedAction();
    const QString path = urls.first().toLocalFile();
    if (urls.size() > 1)
        dialogs.showMessage(QStringLiteral("一次只能打开一个存档文件，请只拖入一个存档文件（Sv0?d.e5s）"));
    else if (path.isEmpty())
        dialogs.showMessage(QStringLiteral("只能打开本机上的存档文件（Sv0?d.e5s）"));
    else if (QFileInfo(path).isDir())
        dialogs.showMessage(QStringLiteral("这是一个文件夹，请拖入存档文件（Sv0?d.e5s）"));
    else
        openSaveFrom([&path] { return std::optional<QString>(path); });
}

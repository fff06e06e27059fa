// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/player/player_keys.h"
#include "ui/translated_texts.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>

class QFormLayout;
class QPlainTextEdit;

namespace tolvanir {

struct AppContext;
class AppController;
class Player;

// The player window "tolvanir　再生画面": the title, the position and length,
// the speed, the chapter and the volume, each a read-only field that Tab
// reaches and the screen reader reads. Its keys and its menus (each item
// with its Alt key) turn into the player's intents; F1 says where the focus
// is, the position, the chapter and the speed. "戻る(&R)" (or closing it)
// goes back to the window it came from while playback goes on.
class PlayerWindow : public QMainWindow {
    Q_OBJECT
public:
    PlayerWindow(AppContext& context, Player& player, AppController& controller, QWidget* parent = nullptr);
    ~PlayerWindow() override;

    // Shows the window over `from` (hidden meanwhile), the focus on the title.
    void showFrom(QWidget* from);
    // The window it goes back to.
    QWidget* origin() const { return m_origin; }
    // The intent of a key of the window; true when it was one.
    bool keyPressed(int key, Qt::KeyboardModifiers modifiers);
    // F1.
    void reportFocus();
    // Alt+R.
    void goBack();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QPlainTextEdit* addField(QFormLayout* form, const char* label, const QString& name);
    void buildMenus();
    void act(PlayerKey key);
    void chooseChapter();
    // Shows the player's state; the field that has the focus changes only
    // when `focusedToo` (after the user's own key), so that a screen reader
    // does not read the running clock again and again.
    void refresh(bool focusedToo);

    // The window's texts, set again in the language chosen.
    TranslatedTexts m_texts{staticMetaObject.className()};

    AppContext& m_context;
    Player& m_player;
    AppController& m_controller;
    QPointer<QWidget> m_origin;
    QPlainTextEdit* m_title = nullptr;
    QPlainTextEdit* m_position = nullptr;
    QPlainTextEdit* m_speed = nullptr;
    QPlainTextEdit* m_chapter = nullptr;
    QPlainTextEdit* m_volume = nullptr;
};

}  // namespace tolvanir

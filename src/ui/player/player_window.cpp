// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/player/player_window.h"

#include "control/app_controller.h"
#include "core/announce.h"
#include "core/app_context.h"
#include "core/dialogs.h"
#include "player/chapters.h"
#include "player/playback_times.h"
#include "player/player.h"

#include <QAction>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QMenuBar>

namespace tolvanir {
namespace {

// One menu entry: its translatable caption and the PlayerKey it leads to. Triggering the entry
// goes through act, the same path the window's own keys take.
struct MenuItem {
    const char* caption;  // with its Alt key, then the window's key after a tab
    PlayerKey key;
};

// The play menu's entries in menu order. The captions are only marked for translation here;
// buildMenus has them translated through m_texts under the PlayerWindow context.
const MenuItem kPlayItems[] = {
    {QT_TRANSLATE_NOOP("tolvanir::PlayerWindow", "再生／一時停止(&P)\tSpace"), PlayerKey::PlayPause},
    {QT_TRANSLATE_NOOP("tolvanir::PlayerWindow", "10秒戻る(&B)\tLeft"), PlayerKey::Back10},
    {QT_TRANSLATE_NOOP("tolvanir::PlayerWindow", "10秒進む(&F)\tRight"), PlayerKey::Forward10},
    {QT_TRANSLATE_NOOP("tolvanir::PlayerWindow", "1分戻る(&K)\tCtrl+Left"), PlayerKey::BackMinute},
    {QT_TRANSLATE_NOOP("tolvanir::PlayerWindow", "1分進む(&J)\tCtrl+Right"), PlayerKey::ForwardMinute},
    {QT_TRANSLATE_NOOP("tolvanir::PlayerWindow", "先頭へ(&H)\tHome"), PlayerKey::Beginning},
    {QT_TRANSLATE_NOOP("tolvanir::PlayerWindow", "位置を読む(&T)\tT"), PlayerKey::SayPosition},
};

// The chapter menu's entries; buildMenus adds the chapter list entry after these two.
const MenuItem kChapterItems[] = {
    {QT_TRANSLATE_NOOP("tolvanir::PlayerWindow", "前のチャプター(&P)\tPage Up"), PlayerKey::PreviousChapter},
    {QT_TRANSLATE_NOOP("tolvanir::PlayerWindow", "次のチャプター(&N)\tPage Down"), PlayerKey::NextChapter},
};

// The sound menu's entries. Faster comes before Slower here, unlike in the PlayerKey enum.
const MenuItem kSoundItems[] = {
    {QT_TRANSLATE_NOOP("tolvanir::PlayerWindow", "音量を上げる(&U)\tUp"), PlayerKey::VolumeUp},
    {QT_TRANSLATE_NOOP("tolvanir::PlayerWindow", "音量を下げる(&D)\tDown"), PlayerKey::VolumeDown},
    {QT_TRANSLATE_NOOP("tolvanir::PlayerWindow", "速くする(&F)\t]"), PlayerKey::Faster},
    {QT_TRANSLATE_NOOP("tolvanir::PlayerWindow", "遅くする(&S)\t["), PlayerKey::Slower},
    {QT_TRANSLATE_NOOP("tolvanir::PlayerWindow", "標準の速度(&0)\t0"), PlayerKey::NormalSpeed},
};

// A read-only field of one line. Not a QLineEdit: Qt 6.4 tells screen
// readers the text attributes of a line edit as runs of no length, and Orca
// then leaves the last character out when it reads the field ("2:0" for
// "2:00"). Tab goes on to the next field and selects nothing, lest a screen
// reader say "selected" each time the focus comes.
class ReadOnlyField : public QPlainTextEdit {
public:
    // The field stays read-only. No wrapping and no scroll bars keep it to one line, and Tab moves
    // the focus on instead of inserting a tab.
    explicit ReadOnlyField(QWidget* parent) : QPlainTextEdit(parent)
    {
        setReadOnly(true);
        setTabChangesFocus(true);
        setLineWrapMode(QPlainTextEdit::NoWrap);
        setWordWrapMode(QTextOption::NoWrap);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Keyboard selection only gives the field a caret the screen reader can follow; the mouse
        // cannot select.
        setTextInteractionFlags(Qt::TextSelectableByKeyboard);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The height is one line of the font plus the frame and document margin on both sides,
        // plus 2 px. With a line spacing of 17, a frame width of 1 and a margin of 4, that is 17 +
        // 2*(1+4) + 2 = 29.
        setFixedHeight(fontMetrics().lineSpacing() + 2 * (frameWidth() + int(document()->documentMargin())) + 2);
    }

    QString text() const { return toPlainText(); }
};

// The field is written only when its text differs, so a refresh with the same state leaves the
// caret and the screen reader alone. After a change the caret goes back to the start.
void setIfChanged(QPlainTextEdit* field, const QString& text)
{
    if (field->toPlainText() != text) {
        field->setPlainText(text);
        field->moveCursor(QTextCursor::Start);
    }
}

}  // namespace

PlayerWindow::PlayerWindow(AppContext& context, Player& player, AppController& controller, QWidget* parent)
    : QMainWindow(parent), m_context(context), m_player(player), m_controller(controller)
{
    setObjectName(QStringLiteral("tolvanirV"));
    m_texts.windowTitle(this, QT_TR_NOOP("tolvanir　再生画面"));
    auto* central = new QWidget(this);
    auto* form = new QFormLayout(central);
    m_title = addField(form, QT_TR_NOOP("題名"), QStringLiteral("titleText"));
    m_position = addField(form, QT_TR_NOOP("位置"), QStringLiteral("positionText"));
    m_chapter = addField(form, QT_TR_NOOP("チャプター"), QStringLiteral("chapterText"));
    m_speed = addField(form, QT_TR_NOOP("速度"), QStringLiteral("speedText"));
    m_volume = addField(form, QT_TR_NOOP("音量"), QStringLiteral("volumeText"));
    setCentralWidget(central);
    // The Tab order follows the form's rows from top to bottom.
    setTabOrder(m_title, m_position);
    setTabOrder(m_position, m_chapter);
    setTabOrder(m_chapter, m_speed);
    setTabOrder(m_speed, m_volume);
    buildMenus();
    // Changes of the player refresh every field except the focused one, so the focused field is
    // not reread on each tick of the clock.
    connect(&m_player, &Player::changed, this, [this] { refresh(false); });
    // The first fill includes the focused field.
    refresh(true);
    resize(560, 260);
}

void PlayerWindow::changeEvent(QEvent* event)
{
    // On a change of language, the texts registered with m_texts are set again, and the fields are
    // rebuilt because their contents hold translated words too.
    if (event->type() == QEvent::LanguageChange) {
        m_texts.retranslate();
        refresh(true);
    }
    QMainWindow::changeEvent(event);
}

PlayerWindow::~PlayerWindow() = default;

// The label's text and the field's accessible name come from the same source string through
// m_texts, so both follow a change of language. The window filters the field's events so that its
// keys reach eventFilter.
QPlainTextEdit* PlayerWindow::addField(QFormLayout* form, const char* label, const QString& name)
{
    auto* field = new ReadOnlyField(this);
    field->setObjectName(name);
    m_texts.accessibleName(field, label);
    field->installEventFilter(this);
    auto* caption = new QLabel(this);
    m_texts.text(caption, label);
    // The buddy lets the label's access key move the focus to the field.
    caption->setBuddy(field);
    form->addRow(caption, field);
    return field;
}

void PlayerWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    // For each entry, this adds an action whose text m_texts keeps translated. The key is captured
    // by value, so each action calls act with its own key.
    const auto addItems = [this](QMenu* menu, const auto& items) {
        for (const MenuItem& item : items) {
            QAction* action = menu->addAction(QString());
            m_texts.text(action, item.caption);
            const PlayerKey key = item.key;
            connect(action, &QAction::triggered, this, [this, key] { act(key); });
        }
    };
    QMenu* play = bar->addMenu(QString());
    m_texts.title(play, QT_TR_NOOP("再生(&P)"));
    play->setObjectName(QStringLiteral("playMB"));
    addItems(play, kPlayItems);
    QMenu* chapters = bar->addMenu(QString());
    m_texts.title(chapters, QT_TR_NOOP("チャプター(&C)"));
    chapters->setObjectName(QStringLiteral("chapterMB"));
    addItems(chapters, kChapterItems);
    // The chapter list entry comes after the chapter items and opens chooseChapter instead of
    // going through act.
    QAction* list = chapters->addAction(QString());
    m_texts.text(list, QT_TR_NOOP("チャプター一覧(&L)"));
    list->setObjectName(QStringLiteral("chapterList"));
    connect(list, &QAction::triggered, this, &PlayerWindow::chooseChapter);
    QMenu* sound = bar->addMenu(QString());
    m_texts.title(sound, QT_TR_NOOP("音量・速度(&O)"));
    sound->setObjectName(QStringLiteral("soundMB"));
    addItems(sound, kSoundItems);

    // Back and exit are actions placed on the menu bar itself, with no menu of their own.
    QAction* back = bar->addAction(QString());
    m_texts.text(back, QT_TR_NOOP("戻る(&R)"));
    back->setObjectName(QStringLiteral("modoru"));
    connect(back, &QAction::triggered, this, &PlayerWindow::goBack);
    QAction* exit = bar->addAction(QString());
    m_texts.text(exit, QT_TR_NOOP("終了(&X)"));
    exit->setObjectName(QStringLiteral("owari"));
    connect(exit, &QAction::triggered, &m_controller, &AppController::requestExit);

    // The F1 action appears in no menu. Because it is added to the window with WindowShortcut, F1
    // works from any field of this window.
    QAction* f1 = new QAction(this);
    f1->setObjectName(QStringLiteral("kie"));
    f1->setShortcut(QKeySequence(Qt::Key_F1));
    f1->setShortcutContext(Qt::WindowShortcut);
    addAction(f1);
    connect(f1, &QAction::triggered, this, &PlayerWindow::reportFocus);
}

void PlayerWindow::showFrom(QWidget* from)
{
    // A null `from`, or the window itself, keeps the earlier origin. m_origin is a QPointer, so it
    // becomes null if that widget is deleted.
    if (from && from != this)
        m_origin = from;
    // The fields are filled before showing, the focused field included, so the title is current
    // when the focus lands on it.
    refresh(true);
    show();
    activateWindow();
    raise();
    m_title->setFocus(Qt::OtherFocusReason);
    // The origin is hidden only after this window has been shown and activated.
    if (m_origin)
        m_origin->hide();
}

void PlayerWindow::goBack()
{
    // Without a recorded or still-living origin, the parent widget is used. If there is neither,
    // the window only hides.
    QWidget* origin = m_origin;
    if (!origin)
        origin = parentWidget();
    if (origin) {
        origin->show();
        origin->activateWindow();
    }
    // The window is hidden, not deleted, so showFrom can bring it back.
    hide();
}

void PlayerWindow::closeEvent(QCloseEvent* event)
{
    // The close is accepted, and goBack brings the origin back to the front.
    event->accept();
    goBack();
}

bool PlayerWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A key press on a field goes through keyPressed. A player key is consumed there; any other
    // key (Tab, Alt and the like) goes on to the field.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (keyPressed(key->key(), key->modifiers()))
            return true;
    } else if (event->type() == QEvent::FocusIn) {
        refresh(true);  // the field the focus comes to shows the state now
    }
    return QMainWindow::eventFilter(watched, event);
}

bool PlayerWindow::keyPressed(int key, Qt::KeyboardModifiers modifiers)
{
    // Other returns false, so the key is left for the field and the window to handle.
    const PlayerKey asked = playerKey(key, modifiers);
    if (asked == PlayerKey::Other)
        return false;
    act(asked);
    return true;
}

void PlayerWindow::act(PlayerKey key)
{
    // The jumps are in milliseconds, 10 s and 60 s; a negative value seeks back.
    constexpr qint64 kShortJumpMs = 10'000;
    constexpr qint64 kLongJumpMs = 60'000;
    switch (key) {
    case PlayerKey::PlayPause: m_player.togglePause(); break;
    case PlayerKey::Back10: m_player.seekBy(-kShortJumpMs); break;
    case PlayerKey::Forward10: m_player.seekBy(kShortJumpMs); break;
    case PlayerKey::BackMinute: m_player.seekBy(-kLongJumpMs); break;
    case PlayerKey::ForwardMinute: m_player.seekBy(kLongJumpMs); break;
    case PlayerKey::Beginning: m_player.toBeginning(); break;
    case PlayerKey::PreviousChapter: m_player.previousChapter(); break;
    case PlayerKey::NextChapter: m_player.nextChapter(); break;
    case PlayerKey::VolumeUp: m_player.changeVolume(1); break;
    case PlayerKey::VolumeDown: m_player.changeVolume(-1); break;
    case PlayerKey::Slower: m_player.changeSpeed(-1); break;
    case PlayerKey::Faster: m_player.changeSpeed(1); break;
    case PlayerKey::NormalSpeed: m_player.resetSpeed(); break;
    case PlayerKey::SayPosition: m_player.sayPosition(); break;
    case PlayerKey::Other: break;
    }
    // The refresh includes the focused field, because this follows the user's own action.
    refresh(true);
}

void PlayerWindow::chooseChapter()
{
    const QList<Chapter>& chapters = m_player.chapters();
    // With no chapters, a message is announced and no dialog opens.
    if (chapters.isEmpty()) {
        announce(m_context, tr("チャプターはありません"));
        return;
    }
    QStringList items;
    items.reserve(chapters.size());
    for (int i = 0; i < chapters.size(); ++i)
        items.append(tr("%1　%2").arg(clockText(chapters[i].startMs), chapterName(chapters, i)));
    // Without a dialogs service, nothing is shown.
    if (!m_context.svc.dialogs)
        return;
    // The current chapter is preselected; std::max turns a negative current chapter into the first
    // line.
    const int chosen = m_context.svc.dialogs->choose(tr("チャプターを選んでください"), tr("チャプター一覧"), items,
                                                     std::max(0, m_player.currentChapter()));
    // A negative result leaves the chapter as it was.
    if (chosen >= 0)
        m_player.goToChapter(chosen);
    refresh(true);
}

void PlayerWindow::reportFocus()
{
    // With no focused widget, the place part of the report is empty.
    QWidget* focused = focusWidget();
    const QString where = focused ? focused->accessibleName() : QString();
    QString text = tr("フォーカスは%1　%2").arg(where, m_player.positionText());
    const QString chapter = m_player.chapterText();
    // The chapter part is added only when chapterText is not empty.
    if (!chapter.isEmpty())
        text += tr("　チャプター %1").arg(chapter);
    text += tr("　%1").arg(m_player.speedText());
    announce(m_context, text);
}

void PlayerWindow::refresh(bool focusedToo)
{
    // An empty chapterText gives the "none" text. Otherwise the line reads position/count and then
    // the name, with a one-based position: currentChapter 2 of 7 chapters gives "3/7".
    const QString chapter = m_player.chapterText();
    const int count = int(m_player.chapters().size());
    const QString chapterLine = chapter.isEmpty()
        ? tr("なし")
        : tr("%1/%2　%3").arg(QString::number(m_player.currentChapter() + 1), QString::number(count), chapter);
    const std::pair<QPlainTextEdit*, QString> fields[] = {
        {m_title, m_player.request().title.text()},
        {m_position, m_player.positionText() + (m_player.isPaused() && m_player.hasMedia() ? tr("　一時停止中") : QString())},
        {m_chapter, chapterLine},
        {m_speed, tr("%1倍").arg(QString::number(m_player.speedTenths() / 10.0, 'f', 1))},
        {m_volume, QString::number(m_player.volume())},
    };
    for (const auto& [field, text] : fields) {
        // When focusedToo is false, only the focused field is skipped; the other fields still
        // update.
        if (focusedToo || !field->hasFocus())
            setIfChanged(field, text);
    }
}

}  // namespace tolvanir

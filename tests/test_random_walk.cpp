// A random walk over everything a person can do on the visible forms, on the real widgets, with
// the model of the program beside it: after every step both must agree on the forms, the counters
// as the grading shows them, the answer selector, the boxes of the puzzle and what a screen
// reader hears of them, the focus, the picture picked up and the calls of the services. A
// disagreement is reported with its seed and the shortest list of actions that still shows it.
//
// VZ_WALK_STEPS sets the number of steps (5000 by default) and VZ_WALK_SEED the seed.

#include "model/ProgramModel.h"
#include "support/ProgramFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <map>
#include <random>

namespace vz::test {
namespace {

using model::Action;
using model::Key;
using model::layoutOf;
using model::nameOf;
using model::ProgramModel;

const QStringList boxes{"box1", "box2", "box3", "box4", "box5", "box6"};
const QStringList symbols{"seq1", "seq2", "seq3", "seq4", "seq5", "seq6"};
// Where else a symbol or box can be let go on the puzzle page: the strip, the texts, the
// question mark, the buttons and the bare ground.
const QStringList otherDropSpots{"Picture1", "Title1", "Title2", "Label1", "Image1",
                                 "Command1", "quits",  "turn_page", model::ground};

// Right of the strip, below the question mark, above the buttons: nothing lies there.
const QPoint bareGroundOfThePuzzle(720, 300);

int numberFromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

struct Figures {
    std::map<Action::Kind, int> performed;
    std::map<FormId, int> onForm;
    int restarts = 0;
    int guessWarnings = 0;
    int solutionPages = 0;
    int riverAnswers = 0;
    int riddleAnswers = 0;
    int highestScore = 0;
    int pickUps = 0;
    int putDowns = 0;
};

struct Outcome {
    qsizetype failedAt = -1;  // the index of the action after which the two parted
    QString why;
    bool failed() const { return failedAt >= 0; }
};

class RandomWalk : public ProgramFixture {
protected:
    // A fresh run of the program, and of the model beside it.
    QString restartProgram()
    {
        TearDown();
        services.trace.clear();
        services.busy = false;
        services.ends = 0;
        SetUp();
        settle();
        model = ProgramModel();
        seenPickUps = seenPutDowns = 0;
        windows = {};
        windowBuilds = {};
        firstPictures.clear();
        firstPlaces.clear();
        return disagreement({}, services.trace);
    }

    struct Step {
        bool performed = false;
        QString disagreement;
    };

    // One action on the program and on the model, then the comparison; after the end of the
    // program, on a new run of it. An action that a person cannot take now (on a form that is not
    // visible) is left out.
    Step step(const Action& action)
    {
        if (model.ended()) {
            ++figures.restarts;
            if (QString why = restartProgram(); !why.isEmpty())
                return {false, "at the start of a new run: " + why};
        }
        if (!model.canApply(action))
            return {};
        const qsizetype before = services.trace.size();
        perform(action);
        const QStringList expected = model.apply(action);
        note(expected);
        return {true, disagreement(expected, services.trace.mid(before))};
    }

    Outcome replay(const std::vector<Action>& actions)
    {
        if (QString why = restartProgram(); !why.isEmpty())
            return {0, "at the start: " + why};
        for (std::size_t at = 0; at < actions.size(); ++at)
            if (const Step done = step(actions[at]); !done.disagreement.isEmpty())
                return {qsizetype(at), done.disagreement};
        return {};
    }

    // The failing list made as short as it goes: no single action can be left out of the result.
    std::vector<Action> shrink(std::vector<Action> failing)
    {
        failing = leaveOutUnneeded(failing);
        // A box hands on the picture it once received from a symbol; the symbol itself may do
        // instead, and the drops that brought the picture to the box may then go.
        for (bool simpler = true; simpler;) {
            simpler = false;
            for (std::size_t at = 0; at < failing.size() && !simpler; ++at) {
                const Action& action = failing[at];
                const bool pressOnBox = action.kind == Action::Kind::Click || action.kind == Action::Kind::Drag;
                const bool fromBox = pressOnBox && action.form == FormId::love1 && boxes.contains(action.control);
                if (!fromBox)
                    continue;
                const QString target = action.kind == Action::Kind::Drag ? action.target : action.control;
                for (const QString& symbol : symbols) {
                    std::vector<Action> candidate = failing;
                    candidate[at] = Action::drag(FormId::love1, symbol, target);
                    if (const Outcome outcome = replay(candidate); outcome.failed()) {
                        candidate.resize(std::size_t(outcome.failedAt) + 1);
                        failing = leaveOutUnneeded(candidate);
                        simpler = true;
                        break;
                    }
                }
            }
        }
        return failing;
    }

    // Delta debugging: leaves out chunks of actions, then single ones, while the disagreement
    // stays.
    std::vector<Action> leaveOutUnneeded(std::vector<Action> failing)
    {
        std::size_t chunks = 2;
        while (failing.size() >= 2) {
            const std::size_t chunk = (failing.size() + chunks - 1) / chunks;
            bool reduced = false;
            for (std::size_t start = 0; start < failing.size() && !reduced; start += chunk) {
                std::vector<Action> candidate(failing.begin(), failing.begin() + qsizetype(start));
                candidate.insert(candidate.end(), failing.begin() + qsizetype(std::min(start + chunk, failing.size())),
                                 failing.end());
                if (const Outcome outcome = replay(candidate); outcome.failed()) {
                    candidate.resize(std::size_t(outcome.failedAt) + 1);
                    failing = candidate;
                    chunks = std::max<std::size_t>(chunks - 1, 2);
                    reduced = true;
                }
            }
            if (!reduced) {
                if (chunks >= failing.size())
                    break;
                chunks = std::min(failing.size(), chunks * 2);
            }
        }
        return failing;
    }

    // Walks from a fresh start; stops at the first disagreement.
    Outcome walk(std::uint64_t seed, int steps, std::vector<Action>& taken, qsizetype& lastRunStart)
    {
        std::mt19937_64 random(seed);
        const std::vector<double> patiences{0.03, 0.3, 1.0};
        patience = pick(random, patiences);
        lastRunStart = 0;
        if (QString why = restartProgram(); !why.isEmpty())
            return {0, "at the start: " + why};
        for (int count = 0; count < steps; ++count) {
            if (model.ended()) {
                lastRunStart = qsizetype(taken.size());
                patience = pick(random, patiences);
            }
            taken.push_back(model.ended() ? chooseOnFreshStart(random) : choose(random));
            const Step done = step(taken.back());
            if (done.performed) {
                ++figures.performed[taken.back().kind];
                ++figures.onForm[taken.back().form];
            }
            if (!done.disagreement.isEmpty())
                return {qsizetype(taken.size()) - 1, done.disagreement};
        }
        return {};
    }

    Figures figures;
    // Checked after every step besides the program itself, when set.
    std::function<QString()> extraCheck;

private:
    template <class T>
    static const T& pick(std::mt19937_64& random, const std::vector<T>& from)
    {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    }
    static const QString& pick(std::mt19937_64& random, const QStringList& from)
    {
        return from[std::uniform_int_distribution<qsizetype>(0, from.size() - 1)(random)];
    }

    Action chooseOnFreshStart(std::mt19937_64& random)
    {
        const ProgramModel ended = model;
        model = ProgramModel();
        const Action action = choose(random);
        model = ended;
        return action;
    }

    // Something a person might do now. Actions that end the program are taken only now and then,
    // so that runs last long enough to reach the deeper pages; how often varies from run to run.
    Action choose(std::mt19937_64& random)
    {
        for (int attempt = 0;; ++attempt) {
            const Action action = anyAction(random);
            ProgramModel trial = model;
            trial.apply(action);
            if (!trial.ended() || attempt == 20 || std::uniform_real_distribution<>(0, 1)(random) < patience)
                return action;
        }
    }

    Action anyAction(std::mt19937_64& random)
    {
        std::vector<FormId> visible;
        for (FormId form : everyForm)
            if (model.form(form).visible)
                visible.push_back(form);
        const FormId form = pick(random, visible);
        const model::Layout& layout = layoutOf(form);

        // With a picture picked up, as often as not the next click puts it down or picks another.
        if (!model.form(form).held.isEmpty() && std::uniform_real_distribution<>(0, 1)(random) < 0.5) {
            const bool onABox = std::uniform_real_distribution<>(0, 1)(random) < 0.8;
            return Action::click(form, pick(random, onABox ? boxes : symbols));
        }

        enum Choice { Click, Drag, Press, Close };
        std::vector<Choice> choices{Click, Click, Click, Click, Click, Press, Press, Close};
        if (!layout.draggable.isEmpty()) {
            choices.insert(choices.end(), 8, Drag);
            choices.insert(choices.end(), 4, Press);  // the keyboard's way of dragging
        }
        switch (pick(random, choices)) {
        case Click: {
            QStringList clickable = layout.buttons + layout.images + layout.pictureBoxes;
            if (form == FormId::love1) {
                clickable << "Image1" << "Image1" << "Image1";  // the check is the heart of the puzzle
                clickable << model::ground << "Title2";          // where a click puts back a picture
            }
            return Action::click(form, pick(random, clickable));
        }
        case Drag: {
            const double where = std::uniform_real_distribution<>(0, 1)(random);
            const QStringList& targets = where < 0.6 ? boxes : where < 0.8 ? symbols : otherDropSpots;
            return Action::drag(form, pick(random, layout.draggable), pick(random, targets));
        }
        case Press: {
            std::vector<Key> keys{Key::Tab, Key::Tab, Key::Tab, Key::ShiftTab, Key::Enter,
                                  Key::Enter, Key::Space, Key::Space, Key::Esc};
            // The arrows matter where pictures can be picked up; elsewhere they only walk the buttons.
            const int arrows = layout.draggable.isEmpty() ? 1 : 3;
            for (int each = 0; each < arrows; ++each)
                keys.insert(keys.end(), {Key::Left, Key::Right, Key::Up, Key::Down});
            return Action::press(form, pick(random, keys));
        }
        case Close: return Action::close(form);
        }
        return Action::close(form);
    }

    // Where a click lands, or a drag lets go, in the window's coordinates: the middle of the
    // control, but the strip of the puzzle clear of its boxes, near its lower left corner.
    QPoint spotOf(FormId form, const QString& target)
    {
        if (target == model::ground)
            return bareGroundOfThePuzzle;
        QWidget& spot = widget(form, target);
        const bool strip = form == FormId::love1 && target == "Picture1";
        const QPoint inside = strip ? QPoint(10, spot.height() - 10) : spot.rect().center();
        return spot.mapTo(spot.window(), inside);
    }

    void perform(const Action& action)
    {
        switch (action.kind) {
        case Action::Kind::Click: {
            // At a point of the window, as a person clicks: what lies in front there gets it.
            QWindow* window = registry->existing(action.form)->window()->windowHandle();
            QTest::mouseClick(window, Qt::LeftButton, {}, spotOf(action.form, action.control));
            break;
        }
        case Action::Kind::Drag: drag(action.form, action.control, spotOf(action.form, action.target)); break;
        case Action::Kind::Key:
            switch (action.key) {
            case Key::Tab: press(action.form, Qt::Key_Tab); break;
            case Key::ShiftTab: press(action.form, Qt::Key_Backtab, Qt::ShiftModifier); break;
            case Key::Enter: press(action.form, Qt::Key_Return); break;
            case Key::Space: press(action.form, Qt::Key_Space); break;
            case Key::Esc: press(action.form, Qt::Key_Escape); break;
            case Key::Left: press(action.form, Qt::Key_Left); break;
            case Key::Right: press(action.form, Qt::Key_Right); break;
            case Key::Up: press(action.form, Qt::Key_Up); break;
            case Key::Down: press(action.form, Qt::Key_Down); break;
            }
            break;
        case Action::Kind::Close: {
            // As the desktop asks: through the platform window.
            QCloseEvent request;
            QCoreApplication::sendEvent(registry->existing(action.form)->window()->windowHandle(), &request);
            break;
        }
        }
        settle();
    }

    // What the event loop does before the next user action: delivers what the platform and the
    // program have posted (activation, deferred deletion of unloaded windows).
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void note(const QStringList& calls)
    {
        figures.guessWarnings += int(calls.count("message  Are you just GUESSING??"));
        figures.solutionPages += int(calls.count("sound appl.wav"));
        figures.highestScore = std::max(figures.highestScore, model.dropScore());
        figures.pickUps += model.pickUps() - std::exchange(seenPickUps, model.pickUps());
        figures.putDowns += model.putDowns() - std::exchange(seenPutDowns, model.putDowns());
        if (model.form(FormId::score2).visible && model.form(FormId::score2).builds > seenAnswerBuilds) {
            seenAnswerBuilds = model.form(FormId::score2).builds;
            (model.answerShown() == 1 ? figures.riverAnswers : figures.riddleAnswers) += 1;
        }
        if (model.ended())
            seenAnswerBuilds = 0;
    }

    QString disagreement(const QStringList& expected, const QStringList& calls)
    {
        auto list = [](const QStringList& items) { return "{" + items.join(" | ") + "}"; };
        if (calls != expected)
            return QStringLiteral("services: program %1, model %2").arg(list(calls), list(expected));
        if (registry->hasEnded() != model.ended())
            return QStringLiteral("program ended: %1, model: %2").arg(int(registry->hasEnded())).arg(int(model.ended()));
        if (model.ended()) {
            if (!visibleForms().isEmpty())
                return QStringLiteral("a window is still visible after the end");
            return {};
        }
        for (FormId form : everyForm)
            if (QString why = formDisagreement(form); !why.isEmpty())
                return nameOf(form) + ": " + why;
        if (registry->answerSelector != model.answerSelector())
            return QStringLiteral("answerSelector: program %1, model %2")
                .arg(static_cast<int>(registry->answerSelector))
                .arg(static_cast<int>(model.answerSelector()));
        if (model.form(FormId::score2).loaded && answerShown() != model.answerShown())
            return QStringLiteral("score2 shows answer %1, model %2").arg(answerShown()).arg(model.answerShown());
        if (model.form(FormId::love1).loaded)
            if (QString why = boxDisagreement(); !why.isEmpty())
                return "love1: " + why;
        if (extraCheck)
            return extraCheck();
        return {};
    }

    QString formDisagreement(FormId id)
    {
        const ProgramModel::FormState& expected = model.form(id);
        const Form* form = registry->existing(id);
        auto says = [](const char* what, bool program, bool modelled) {
            return QStringLiteral("%1: program %2, model %3").arg(what).arg(int(program)).arg(int(modelled));
        };
        if (bool(form) != expected.created)
            return says("created", form != nullptr, expected.created);
        if (!form)
            return {};
        if (form->isLoaded() != expected.loaded)
            return says("loaded", form->isLoaded(), expected.loaded);
        if (form->isVisible() != expected.visible)
            return says("visible", form->isVisible(), expected.visible);
        if (!form->isLoaded())
            return {};

        // The window stands for one build of the model: the same until the model builds anew.
        const auto slot = std::size_t(id);
        if (windowBuilds[slot] != expected.builds) {
            if (windows[slot] == form->window())
                return QStringLiteral("window was not built anew");
            windows[slot] = form->window();
            windowBuilds[slot] = expected.builds;
            if (id == FormId::love1)
                if (QString why = rememberFirstPictures(); !why.isEmpty())
                    return why;
        } else if (windows[slot] != form->window()) {
            return QStringLiteral("window was built anew");
        }

        const QWidget* focus = form->window()->focusWidget();
        const QString focused = focus ? focus->objectName() : QStringLiteral("nothing");
        if (focused != expected.focus)
            return QStringLiteral("focus on %1, model %2").arg(focused, expected.focus);
        const Control* held = form->window()->held();
        const QString holds = held ? held->name() : QString();
        if (holds != expected.held)
            return QStringLiteral("holds '%1', model '%2'").arg(holds, expected.held);
        return {};
    }

    // Each control of a new build holds a picture object of its own.
    QString rememberFirstPictures()
    {
        firstPictures.clear();
        firstPlaces.clear();
        for (const QString& name : boxes + symbols) {
            const Picture picture = pictureOf(control(FormId::love1, name));
            firstPlaces[name] = widget(FormId::love1, name).pos();
            for (const auto& [other, held] : firstPictures)
                if (samePicture(picture, held))
                    return QStringLiteral("%1 and %2 share a picture when built").arg(name, other);
            if (!picture)
                return name + " holds no picture when built";
            firstPictures[name] = picture;
        }
        return {};
    }

    // A box names the control whose first picture it holds: a symbol, or itself while blank. It
    // takes the size of that picture and keeps its place; a symbol never changes.
    QString boxDisagreement()
    {
        for (const QString& name : boxes + symbols) {
            const QWidget& holder = widget(FormId::love1, name);
            if (holder.pos() != firstPlaces[name])
                return name + " has moved";
            const Picture held = pictureOf(control(FormId::love1, name));
            if (boxes.contains(name) && held && holder.size() != held->size())
                return QStringLiteral("%1 is %2 x %3, its picture %4 x %5")
                    .arg(name)
                    .arg(holder.width())
                    .arg(holder.height())
                    .arg(held->width())
                    .arg(held->height());
            QString shows = QStringLiteral("a picture of no control");
            for (const auto& [owner, picture] : firstPictures)
                if (samePicture(held, picture))
                    shows = owner;
            const QString expected = symbols.contains(name) ? name : model.boxShows(name);
            if (shows != expected)
                return QStringLiteral("%1 shows %2, model %3").arg(name, shows, expected);
            if (QString why = spokenDisagreement(name); !why.isEmpty())
                return why;
        }
        return {};
    }

    // A screen reader hears a box by what it shows ("Box 2: symbol 5", "Box 2: empty"), and finds
    // the picture picked up checked.
    QString spokenDisagreement(const QString& name)
    {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&widget(FormId::love1, name));
        if (!node)
            return name + " has no accessible interface";
        if (boxes.contains(name)) {
            const QString shows = model.boxShows(name);
            const QString what =
                boxes.contains(shows) ? QStringLiteral("empty") : QStringLiteral("symbol ") + shows.back();
            const QString expected = QStringLiteral("Box %1: %2").arg(name.back()).arg(what);
            const QString heard = node->text(QAccessible::Name);
            if (heard != expected)
                return QStringLiteral("%1 is read as '%2', model '%3'").arg(name, heard, expected);
        }
        const bool held = model.form(FormId::love1).held == name;
        if (node->state().checked != held)
            return QStringLiteral("%1 is read as %2checked").arg(name, held ? "not " : "");
        return {};
    }

    // 0 nothing, 1 the river crossing, 2 the two riddles, -1 something else.
    int answerShown()
    {
        const QString first = text(FormId::score2, "Title1");
        const bool second = widget(FormId::score2, "Title2").isVisibleTo(registry->existing(FormId::score2)->window()) &&
                            !text(FormId::score2, "Title2").isEmpty();
        if (first.isEmpty())
            return second ? -1 : 0;
        return second ? 2 : 1;
    }

    ProgramModel model;
    std::array<QPointer<QWidget>, formCount> windows{};
    std::array<int, formCount> windowBuilds{};
    std::map<QString, Picture> firstPictures;  // of love1's latest build
    std::map<QString, QPoint> firstPlaces;
    double patience = 1.0;
    int seenAnswerBuilds = 0;
    int seenPickUps = 0;
    int seenPutDowns = 0;
};

QString listed(const std::vector<Action>& actions)
{
    QString text;
    for (std::size_t at = 0; at < actions.size(); ++at)
        text += QStringLiteral("  %1. %2\n").arg(at + 1).arg(actions[at].describe());
    return text;
}

TEST_F(RandomWalk, ProgramFollowsTheModelAtEveryStep)
{
    const int steps = numberFromEnvironment("VZ_WALK_STEPS", 5000);
    const auto seed = std::uint64_t(numberFromEnvironment("VZ_WALK_SEED", 20250611));
    std::vector<Action> taken;
    qsizetype lastRunStart = 0;
    const auto started = std::chrono::steady_clock::now();
    const Outcome outcome = walk(seed, steps, taken, lastRunStart);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::printf("walk: seed %llu, %zu steps in %.1f s; clicks %d, drags %d, keys %d, close requests %d; "
                "%d restarts of the program\n",
                static_cast<unsigned long long>(seed), taken.size(), seconds, figures.performed[Action::Kind::Click],
                figures.performed[Action::Kind::Drag], figures.performed[Action::Kind::Key],
                figures.performed[Action::Kind::Close], figures.restarts);
    std::printf("seen: %d guess warnings, %d solution pages, highest score %d, %d river and %d riddle answers; "
                "%d pictures picked up, %d put down on a box\n",
                figures.guessWarnings, figures.solutionPages, figures.highestScore, figures.riverAnswers,
                figures.riddleAnswers, figures.pickUps, figures.putDowns);
    QString perForm;
    for (const auto& [form, count] : figures.onForm)
        perForm += QStringLiteral(" %1 %2").arg(nameOf(form)).arg(count);
    std::printf("actions per form:%s\n", qPrintable(perForm));
    if (!outcome.failed())
        return;

    // A fresh program forgets whatever came before its start, so the last run alone may do.
    std::vector<Action> failing(taken.begin() + lastRunStart, taken.end());
    if (!replay(failing).failed())
        failing = taken;
    const std::vector<Action> shortest = shrink(failing);
    ADD_FAILURE() << QStringLiteral("seed %1: the program and the model part at step %2: %3\n"
                                    "Shortest list of actions that shows it (%4; from a fresh start, a new run after "
                                    "each end):\n%5"
                                    "It reads: %6")
                         .arg(seed)
                         .arg(outcome.failedAt + 1)
                         .arg(outcome.why)
                         .arg(shortest.size())
                         .arg(listed(shortest), replay(shortest).why)
                         .toStdString();
}

// The solution page taken as a disagreement: the shortest way to it is the title page's next
// button, each box's symbol dropped on it and the question mark, whatever else the list held; here
// wrong symbols come first, and the first box's symbol comes by way of another box.
TEST_F(RandomWalk, ShrinkingKeepsOnlyTheActionsADisagreementNeeds)
{
    extraCheck = [this] { return isVisible(FormId::About_Midi) ? QStringLiteral("solution page") : QString(); };
    const FormId puzzle = FormId::love1;
    const std::pair<QString, QString> answer[]{{"seq6", "box1"}, {"seq1", "box2"}, {"seq2", "box3"},
                                               {"seq5", "box4"}, {"seq4", "box5"}, {"seq3", "box6"}};
    std::vector<Action> noisy{Action::click(FormId::Form1, "Image1"), Action::press(FormId::frm_AboutBox, Key::Tab),
                              Action::click(FormId::Form1, "turn_page")};
    for (int round = 0; round < 6; ++round) {
        const auto& [symbol, box] = answer[round];
        noisy.push_back(Action::drag(puzzle, answer[(round + 1) % 6].first, box));
        noisy.push_back(Action::click(puzzle, "Image1"));
        if (round == 0) {
            noisy.push_back(Action::drag(puzzle, symbol, "box2"));
            noisy.push_back(Action::drag(puzzle, "box2", box));
        } else {
            noisy.push_back(Action::drag(puzzle, symbol, box));
        }
        noisy.push_back(Action::press(puzzle, Key::Tab));
    }
    noisy.push_back(Action::click(puzzle, "Image1"));
    ASSERT_TRUE(replay(noisy).failed());

    const std::vector<Action> shortest = shrink(noisy);

    std::vector<Action> essential{Action::click(FormId::Form1, "turn_page")};
    for (const auto& [symbol, box] : answer)
        essential.push_back(Action::drag(puzzle, symbol, box));
    essential.push_back(Action::click(puzzle, "Image1"));
    EXPECT_EQ(listed(shortest), listed(essential));
}

}  // namespace
}  // namespace vz::test

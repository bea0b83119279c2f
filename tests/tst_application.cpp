// SPDX-License-Identifier: MIT
// The application object: forms in creation order, the main form, and the error
// display for errors that escape a handler or start-up.
#include "Application.h"
#include "ButtonWidget.h"
#include "Exception.h"
#include "FormWidget.h"
#include "Layout.h"
#include "WidgetTest.h"

#include <QTest>
#include <stdexcept>

namespace {

// A plain form of 200 by 100 for ThrowingForm to load; the tests need nothing from it but a button
// that can be clicked.
const FormSettings ThrowingSettings{
    "Throwing", bsSizeable, clBtnFace, 0, 0, 200, 100, poDesigned, wsNormal, FontSpec()};
// The event name "Clicked" ties this row to the handler of the same name that ThrowingForm passes
// to LoadLayout().
const ControlRow ThrowingRows[] = {
    {"Button", ControlKind::Button, 10, 10, 80, 25, "", FontSpec(), coNone, "Clicked", 0, nullptr},
};

// A form with one button, whose handler counts the click and then runs toThrow if a test has set
// it. The tests choose in this way what escapes from a real click handler.
class ThrowingForm : public TForm
{
public:
    ThrowingForm()
    {
        LoadLayout(this, ThrowingSettings, ThrowingRows, {{"Clicked", [this] {
                                                               // Counted before the throw, so that a click whose
                                                               // handler fails is counted too.
                                                               ++clicks;
                                                               if (toThrow)
                                                                   toThrow();
                                                           }}});
        // Can only follow LoadLayout(), which creates the button from its row.
        button = WidgetOf(dynamic_cast<TButton *>(FindControl("Button")));
    }
    ButtonWidget *button;
    int clicks = 0;
    std::function<void()> toThrow;
};

} // namespace

// Checks what the user is told when an error gets out. init() points the application's
// ErrorDisplay at the list `shown`, a test then raises an error from a click or inside a catch
// block, and compares the list with the one message expected. cleanup() puts the usual display
// back. initTestCase() runs before all of them, because the form it creates has to be the first.
class ApplicationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void handlerErrorsAreShownAndTheLoopGoesOn_data();
    void handlerErrorsAreShownAndTheLoopGoesOn();
    void escapingErrorsAreShownOnce_data();
    void escapingErrorsAreShownOnce();
    void laterFormsStayWithTheMainForm();

private:
    QStringList shown;
};

// The first form created in the run is the main one; the tests' forms come later.
void ApplicationTest::initTestCase()
{
    TForm *mainForm = nullptr;
    Application->CreateForm(mainForm);
}

void ApplicationTest::init()
{
    shown.clear();
    // The lambda holds `this`, so it may stay installed only while the test object lives;
    // cleanup() takes it off after each test.
    Application->ErrorDisplay = [this](const std::string &message) { shown << QString::fromStdString(message); };
}

void ApplicationTest::cleanup()
{
    Application->ErrorDisplay = TestApplication::ShowAsFailure;
}

void ApplicationTest::handlerErrorsAreShownAndTheLoopGoesOn_data()
{
    // `kind` picks the case in the handler's switch; 3 has no case of its own and reaches the
    // default, which throws an int.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("program error") << 0 << "Something went wrong.";
    QTest::newRow("message without full stop gets one") << 1 << "No stop.";
    // The text from what(), here "runtime", is set between a prefix and a full stop.
    QTest::newRow("standard exception: what it says") << 2 << QStringLiteral("Neočekávaná chyba: runtime.");
    // std::bad_alloc is a std::exception too, so it has to be told apart before the general case,
    // or its what() text would be shown.
    QTest::newRow("out of memory says so") << 4 << QStringLiteral("Nedostatek paměti.");
    QTest::newRow("any other object: an unexpected error") << 3 << QStringLiteral("Neočekávaná chyba.");
}

void ApplicationTest::handlerErrorsAreShownAndTheLoopGoesOn()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    ThrowingForm form;
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(WidgetOf(&form)));
    form.toThrow = [kind] {
        switch (kind) {
        case 0:
            throw Exception("Something went wrong.");
        case 1:
            throw Exception("No stop");
        case 2:
            throw std::runtime_error("runtime");
        case 4:
            throw std::bad_alloc();
        default:
            throw 42;
        }
    };
    // The exception must be caught on the way out of the handler: if it came through the click,
    // the test would end here.
    QTest::mouseClick(form.button, Qt::LeftButton);
    QCOMPARE(shown, QStringList{message});
    // The next click is handled as usual.
    form.toThrow = nullptr;
    QTest::mouseClick(form.button, Qt::LeftButton);
    // Two clicks were counted, the failed one included, while the list of messages still holds
    // just the first error.
    QCOMPARE(form.clicks, 2);
    QCOMPARE(shown.size(), 1);
}

void ApplicationTest::escapingErrorsAreShownOnce_data()
{
    QTest::addColumn<bool>("programError");
    QTest::addColumn<QString>("message");
    // This text already ends with a full stop, and no second one is added.
    QTest::newRow("program error") << true << QStringLiteral("Obrázek x.jpg je prázdný.");
    QTest::newRow("out of memory") << false << QStringLiteral("Nedostatek paměti.");
}

void ApplicationTest::escapingErrorsAreShownOnce()
{
    QFETCH(bool, programError);
    QFETCH(QString, message);
    try {
        if (programError)
            throw Exception("Obrázek x.jpg je prázdný.");
        throw std::bad_alloc();
    } catch (...) {
        // Takes no argument and so depends on the exception being handled at this moment; it has
        // to be called inside the catch block.
        Application->HandleException();
    }
    QCOMPARE(shown, QStringList{message});
}

void ApplicationTest::laterFormsStayWithTheMainForm()
{
    // The first form created in this test run is the main one; a later form is a dialog
    // kept in front of it, not one of its Qt children.
    TForm *main = Application->MainForm();
    QVERIFY(main);
    TForm *second = nullptr;
    Application->CreateForm(second);
    QVERIFY(WidgetOf(second)->windowFlags() & Qt::Dialog);
    QVERIFY(!WidgetOf(second)->parent());
    // A widget has no window handle until its native window exists. The form is not shown here, so
    // CreateForm() must have made the window already.
    QVERIFY(WidgetOf(second)->windowHandle());
    // The transient parent is a link between native windows. It keeps the dialog in front of the
    // main form without making that form its owner in Qt.
    QCOMPARE(WidgetOf(second)->windowHandle()->transientParent(), WidgetOf(main)->windowHandle());
}

BB_WIDGET_TEST_MAIN(ApplicationTest)

#include "tst_application.moc"

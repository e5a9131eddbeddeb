#include "Message_service.h"
#include "Scripted_messages.h"

#include <gtest/gtest.h>

TEST(MessageBoxes, TitleRules) {
    TScriptedMessages messages;
    messages.answers = {true, false};
    ShowMessageBox("a", nullptr, "");
    ShowMessageLines({"x", "", "y"}, nullptr, "");
    ShowPlayerMessageBox("b", nullptr, "Doe", "Message");
    ShowPlayerMessageBox("c", nullptr, "", "Message");
    EXPECT_TRUE(AskYesNo("q1", nullptr, ""));
    EXPECT_FALSE(AskYesNoLines({"q2", "Do you accept?"}, nullptr, "Offer to Jo Doe"));
    ASSERT_EQ(messages.shown.size(), 6u);
    const char* titles[] = {"", "Message", "Doe Message", " Message", "Message", "Offer to Jo Doe"};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(messages.shown[i].title, titles[i]) << i;
    EXPECT_EQ(messages.shown[1].text, "x\n\ny");
    EXPECT_TRUE(messages.shown[0].okOnly);
    EXPECT_FALSE(messages.shown[4].okOnly);
}

TEST(MessageBoxes, HeadlessServiceRecordsAndAnswersByPolicy) {
    THeadlessMessageService headless;
    TMessageServiceScope scope(headless);
    EXPECT_FALSE(AskYesNo("Overwrite?"));
    headless.answerYes = true;
    EXPECT_TRUE(AskYesNo("Overwrite?"));
    ShowMessageBox("Saved.");
    EXPECT_EQ(headless.Texts(), QStringList({"Overwrite?", "Overwrite?", "Saved."}));
}

TEST(TrimmedText, RemovesControlCharactersAndBlanksAtBothEnds) {
    const std::pair<QString, QString> cases[] = {
        {"  abc  ", "abc"}, {"\tabc\n", "abc"}, {"a b", "a b"},
        {"   ", ""},        {"", ""},           {QString(QChar(0)) + "x", "x"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(TrimmedText(in), out) << in.toStdString();
}

TEST(InputQueryText, GivesTheConfirmedTextOrEmptyWhenCancelled) {
    TScriptedMessages messages;
    messages.promptAnswers = {QString(""), QString(), QString(" typed ")};
    EXPECT_EQ(InputQueryText("New campaign folder name", "Name", "rivira-2019"), "");
    EXPECT_EQ(InputQueryText("New campaign folder name", "Name", "rivira-2019"), "");
    EXPECT_EQ(InputQueryText("New campaign folder name", "Name", "rivira-2019"), " typed ");
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[0].title, "New campaign folder name");
    EXPECT_EQ(messages.shown[0].text, "Name");

    THeadlessMessageService headless;
    TMessageServiceScope scope(headless);
    headless.acceptPrompts = true;
    EXPECT_EQ(InputQueryText("New campaign folder name", "Name", "rivira-2019"), "rivira-2019");
}

TEST(MessageKeyAnswer, SpaceAndLowerCaseLettersAnswer) {
    using A = TMessageAnswer;
    const struct {
        char key;
        bool okOnly;
        std::optional<A> answer;
    } cases[] = {
        {' ', false, A::Yes},       {'y', false, A::Yes},       {'n', false, A::No},
        {'Y', false, std::nullopt}, {'N', false, std::nullopt}, {'\r', false, std::nullopt},
        {' ', true, A::Yes},        {'y', true, A::Yes},        {'n', true, A::Yes},
        {'x', true, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageKeyAnswer(QLatin1Char(c.key), c.okOnly), c.answer)
            << int(c.key) << " ok only " << c.okOnly;
}

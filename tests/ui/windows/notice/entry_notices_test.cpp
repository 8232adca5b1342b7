// The number and text prompts: which texts the number prompt accepts, the
// notices that explain a refusal, and the keys and buttons of both.
#include "ui/windows/notice/ui_enter_number.h"
#include "ui/windows/notice/ui_enter_text.h"

#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/windows/notice/ui_ok.h"

#include "../../../support/nx_temp_dir.h"
#include "../../../support/ui_frame_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace pq {
namespace {

class EnterNumber : public ::testing::Test {
protected:
    void TearDown() override { UI::get().remove(UIElement::NOTICE); }

    UIEnterNumber& open(int32_t maximum, int32_t initial = 1) {
        answers.clear();
        auto* prompt = UI::get().emplace<UIEnterNumber>(
            "How many?", [this](int32_t n) { answers.push_back(n); }, maximum, initial);
        if (!prompt)
            throw std::runtime_error("no prompt");
        return *prompt;
    }
    // The text of the OK notice that replaced the prompt; empty when none.
    std::string refusal() {
        auto* ok = UI::get().get_element<UIOk>();
        return ok && ok->is_active() ? ok->get_message() : "";
    }

    test::NxTempDir dir;
    test::UIFixture fx;
    std::vector<int32_t> answers;
};

TEST_F(EnterNumber, AcceptsOneToTheMaximumAndExplainsEveryRefusal) {
    const std::string higher = "You may only enter a number equal to or higher than 1.";
    const std::string only_numbers = "Only numbers are allowed.";
    struct Case {
        int32_t maximum;
        const char* text;
        std::optional<int32_t> answer;
        std::string notice;
    };
    const Case cases[] = {
        {100, "5", 5, ""},
        {100, "0005", 5, ""},
        {100, "100", 100, ""},
        {100, "101", std::nullopt, "You may only enter a number equal to or lower than 100."},
        {100, "0", std::nullopt, higher},
        {100, "", std::nullopt, higher},
        {100, "-5", std::nullopt, only_numbers},
        {100, "1.5", std::nullopt, only_numbers},
        {100, "12a", std::nullopt, only_numbers},
        {100, "1 2", std::nullopt, only_numbers},
        {2147483647, "9999999999", 2147483647, ""},
        {2147483647, "99999999999", 2147483647, ""},
        {50000, "9999999999", std::nullopt, "You may only enter a number equal to or lower than 50000."},
        {0, "1", std::nullopt, "You may only enter a number equal to or lower than 0."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        UIEnterNumber& prompt = open(c.maximum);
        prompt.handle_string(c.text);
        EXPECT_EQ(answers, c.answer ? std::vector<int32_t>{*c.answer} : std::vector<int32_t>{});
        EXPECT_EQ(refusal(), c.notice);
        EXPECT_FALSE(prompt.is_active());
        UI::get().get_state().update();
    }
}

TEST_F(EnterNumber, StartsWithTheInitialValueAndAnswersByKeyAndButton) {
    UIEnterNumber& prompt = open(10, 7);
    EXPECT_EQ(prompt.get_field().get_text(), "7");
    EXPECT_EQ(prompt.get_field().get_state(), Textfield::FOCUSED);
    // OK reads the field.
    prompt.button_pressed(UIEnterNumber::BT_OK);
    EXPECT_EQ(answers, std::vector<int32_t>{7});

    // Cancel and Escape never answer; Escape acts on a release too.
    UIEnterNumber& second = open(10, 3);
    second.button_pressed(UIEnterNumber::BT_CANCEL);
    EXPECT_FALSE(second.is_active());
    UIEnterNumber& third = open(10, 3);
    third.send_key(0, false, true);
    EXPECT_FALSE(third.is_active());
    EXPECT_TRUE(answers.empty());

    // Enter at window level answers and closes.
    UIEnterNumber& fourth = open(10, 4);
    fourth.send_key(KeyAction::RETURN, true, false);
    EXPECT_EQ(answers, std::vector<int32_t>{4});
    EXPECT_FALSE(fourth.is_active());

    // A negative initial value starts with its minus sign, which is refused.
    UIEnterNumber& fifth = open(10, -2);
    EXPECT_EQ(fifth.get_field().get_text(), "-2");
    fifth.button_pressed(UIEnterNumber::BT_OK);
    EXPECT_EQ(refusal(), "Only numbers are allowed.");
    EXPECT_TRUE(answers.empty());
}

using EnterText = EnterNumber;

TEST_F(EnterText, AnswersWithTheTextAndIgnoresAnEmptyField) {
    std::vector<std::string> texts;
    auto* prompt = UI::get().emplace<UIEnterText>("Name?", [&texts](std::string t) { texts.push_back(t); }, 12);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->get_field().get_state(), Textfield::FOCUSED);

    // Empty: OK does nothing and the prompt stays.
    prompt->button_pressed(UIEnterText::BT_OK);
    EXPECT_TRUE(texts.empty());
    EXPECT_TRUE(prompt->is_active());
    // Enter at window level does nothing either.
    prompt->get_field().change_text("Biscuit");
    prompt->send_key(KeyAction::RETURN, true, false);
    EXPECT_TRUE(texts.empty());
    EXPECT_TRUE(prompt->is_active());

    prompt->button_pressed(UIEnterText::BT_OK);
    EXPECT_EQ(texts, std::vector<std::string>{"Biscuit"});
    EXPECT_FALSE(prompt->is_active());

    // Cancel, and Escape on its press only, close without an answer.
    auto* second = UI::get().emplace<UIEnterText>("Name?", [&texts](std::string t) { texts.push_back(t); }, 0);
    second->get_field().change_text("Crumb");
    second->send_key(0, false, true);
    EXPECT_TRUE(second->is_active());
    second->send_key(0, true, true);
    EXPECT_FALSE(second->is_active());
    auto* third = UI::get().emplace<UIEnterText>("Name?", [&texts](std::string t) { texts.push_back(t); }, 0);
    third->get_field().change_text("Crumb");
    third->button_pressed(UIEnterText::BT_CANCEL);
    EXPECT_FALSE(third->is_active());
    EXPECT_EQ(texts.size(), 1u);
}

}  // namespace
}  // namespace pq

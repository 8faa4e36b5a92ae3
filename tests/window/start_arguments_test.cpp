/*
 * Checks how start arguments choose an action and a plan name. A single plain name runs that plan.
 * Help outranks version and unknown options, and version outranks a plan. Two names, an unknown
 * option, a bare name starting with a dash, or an empty name are usage errors.
 */
#include "window/StartArguments.h"

#include <gtest/gtest.h>

namespace darvona {
namespace {

using Action = StartArguments::Action;

TEST(StartArguments, PlanHelpVersionAndUsageErrors) {
    struct Case {
        QStringList arguments;
        Action action;
        QString plan = {};
    };
    const Case cases[] = {
        {{}, Action::Run},
        {{"plan.lst"}, Action::Run, "plan.lst"},
        {{"תוכנית שבועית.lst"}, Action::Run, "תוכנית שבועית.lst"},
        {{"--", "-odd.lst"}, Action::Run, "-odd.lst"},
        {{"--version"}, Action::ShowVersion},
        {{"plan.lst", "--version"}, Action::ShowVersion},
        {{"-h"}, Action::ShowHelp},
        {{"--version", "--help"}, Action::ShowHelp},
        {{"--frob", "--help"}, Action::ShowHelp},
        {{"a.lst", "b.lst"}, Action::Usage},
        {{"--frob"}, Action::Usage},
        {{"--frob", "plan.lst"}, Action::Usage},
        {{"-odd.lst"}, Action::Usage},
        {{""}, Action::Usage},
    };
    for (const Case& c : cases) {
        const StartArguments start = ParseStartArguments(c.arguments);
        EXPECT_EQ(start.action, c.action) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(start.plan, c.plan) << c.arguments.join(' ').toStdString();
    }
}

} // namespace
} // namespace darvona

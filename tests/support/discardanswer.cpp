/*
 * Queues one modal action that checks the question's text, then clicks cmdOK or cmdCancel.
 */
#include "support/discardanswer.h"
#include "support/modal.h"

#include <gtest/gtest.h>

void AnswerDiscard(bool discard) {
    Modal::next([discard](QWidget* box) {
        EXPECT_EQ(Modal::text(box, "lblmsg"), "Discard the change?");
        Modal::click(box, discard ? "cmdOK" : "cmdCancel");
    });
}

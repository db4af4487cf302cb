/*
 * Chains actions given as arguments, a pair, an array or a va_list.
 */
#include "TIVSequence.h"

vx::Sequence* TIVSequence::applySequence(vx::FiniteTimeAction* first, ...) {
    va_list actions;
    va_start(actions, first);
    // Variable arguments carry no count, so the caller's closing null is what ends the reading.
    vx::Sequence* result = vx::Sequence::createWithVariableList(first, actions);
    va_end(actions);
    return result;
}

vx::Sequence* TIVSequence::applyWithTwoActions(vx::FiniteTimeAction* one, vx::FiniteTimeAction* two) {
    return vx::Sequence::createWithTwoActions(one, two);
}

vx::Sequence* TIVSequence::applyWithArray(vx::Array* actions) {
    return vx::Sequence::create(actions);
}

// The caller keeps the duty of va_end and must not read on from the list afterwards.
vx::Sequence* TIVSequence::applyWithVariableList(vx::FiniteTimeAction* first, va_list actions) {
    return vx::Sequence::createWithVariableList(first, actions);
}

#pragma once

// What one of the library's Get...(Result**) members hands out, for the
// benchmark drivers.
template <class Owner, class Result> Result* get(Owner* owner, int (Owner::*getter)(Result**))
{
    Result* result = nullptr;
    (owner->*getter)(&result);
    return result;
}

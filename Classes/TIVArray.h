#pragma once
// The toolkit's object array: ordered, retaining what it holds, releasing it when destroyed.
#include "engine/base/Array.h"

class TIVArray : public vx::Array {
  public:
    TIVArray();
    ~TIVArray() override;

    // A new autoreleased array of `first` and each further argument, up to a null one. A null
    // `first` makes no array and answers null.
    static TIVArray* setObjects(vx::Ref* first, ...);

    void setObject(vx::Ref* object);  // appends, retained
    unsigned int fetchObjectCount();
    // The object at `index`; null (logged) when index is not below the count.
    vx::Ref* fetchObject(unsigned int index);
};

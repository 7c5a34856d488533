// Plain records of two to four values.
#pragma once

namespace LocalApplication {

template <class T>
struct Pos2 {
    T x, y;
};

template <class T>
struct Pos3 {
    T x, y, z;
};

template <class T1, class T2>
struct Tuple2 {
    T1 a;
    T2 b;
};

template <class T1, class T2, class T3>
struct Tuple3 {
    T1 a;
    T2 b;
    T3 c;
};

template <class T1, class T2, class T3, class T4>
struct Tuple4 {
    T1 a;
    T2 b;
    T3 c;
    T4 d;
};

}  // namespace LocalApplication
